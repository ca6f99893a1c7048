#pragma once

#include <optional>
#include <source_location>
#include <string>

#include "engine/base/Faults.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/native/CrashReportPlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The front of the crash-report service. Without the service it drops what it is given, but still
/// handles errors.
class QVCrashlytics {
public:
    using Text = const std::string&;

    QVCrashlytics();

    /// Starts the service. From then on it reports what the error front is told, and counts,
    /// reports and handles every error that nothing else caught.
    void init();

    /// Reports an error that the program survives.
    void logSprigException(const std::optional<std::string>& message = {},
                           const std::optional<std::string>& traceback = {},
                           std::source_location caller = std::source_location::current());

    // What goes along with the next report
    void log(Text message) { plugin_->log(message); }
    void setString(Text key, Text value) { plugin_->setString(key, value); }
    void setBool(Text key, bool value) { plugin_->setBool(key, value); }
    void setFloat(Text key, double value) { plugin_->setFloat(key, value); }
    void setInt(Text key, int value) { plugin_->setInt(key, value); }
    void setUserIdentifier(Text identifier) { plugin_->setUserIdentifier(identifier); }
    void setUserName(Text name) { plugin_->setUserName(name); }
    void setUserEmail(Text address) { plugin_->setUserEmail(address); }

    void crash() { plugin_->crash(); }

private:
    void handle(const UnhandledError& error);

    Ref<CrashReportPlugin> plugin_;
    int errorCount_ = 0;
    Connection listener_;
    Lifetime lifetime_;
};

}  // namespace qv
