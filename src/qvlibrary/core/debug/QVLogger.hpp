#pragma once

#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

enum class LogLevel { info, warning, error, critical };

constexpr LogLevel kLoggerInfo = LogLevel::info;
constexpr LogLevel kLoggerDebug = LogLevel::info;
constexpr LogLevel kLoggerWarning = LogLevel::warning;
constexpr LogLevel kLoggerError = LogLevel::error;
constexpr LogLevel kLoggerCritical = LogLevel::critical;

/// Logs in every build, up to the first null. A record or list is dumped on the console; any other
/// value is printed and appended to "log.txt" in the documents directory.
void customPrint(std::string_view label, std::initializer_list<Json> values);

/// The levelled logger, silent unless this is a debug build. It takes whatever converts to `Json`.
namespace QVLogger {

void logValues(LogLevel level, std::initializer_list<Json> values);

template <class... Values>
void log(LogLevel level, const Values&... values) {
    logValues(level, {Json(values)...});
}

inline void log(std::string_view message) {
    log(kLoggerInfo, message);
}

template <class... Values>
void info(const Values&... values) {
    log(kLoggerInfo, values...);
}

template <class... Values>
void warning(const Values&... values) {
    log(kLoggerWarning, values...);
}

template <class... Values>
void error(const Values&... values) {
    log(kLoggerError, values...);
}

}  // namespace QVLogger

}  // namespace qv
