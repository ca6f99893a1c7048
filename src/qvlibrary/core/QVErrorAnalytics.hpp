#pragma once

#include <functional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/StackTrace.hpp"

/// The one entry through which modules report the faults that they recover from.
namespace qv::QVErrorAnalytics {

using Sink = std::function<void(const std::string& description, const std::string& stackTrace)>;

/// Hands every later report to the crash reporter.
void init(Sink crashReporter);

/// Reports one line that begins with the module's name and a colon. A debug build also shows it.
void sendErrorMessage(const std::string& description,
                      const std::string& stackTrace = stackTraceAt());

/// The same, for a fault that lasts until it is mended, such as a damaged file that is read again:
/// a description is sent the first time only, once a run.
void sendErrorMessageOnce(const std::string& description,
                          const std::string& stackTrace = stackTraceAt());

}  // namespace qv::QVErrorAnalytics
