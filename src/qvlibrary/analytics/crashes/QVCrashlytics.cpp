#include "qvlibrary/analytics/crashes/QVCrashlytics.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Console.hpp"
#include "engine/native/Alerts.hpp"
#include "qvlibrary/analytics/crashes/Traceback.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/StackTrace.hpp"
#include "qvlibrary/core/util/ErrorAlerts.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv {
namespace {

constexpr const char* kErrorCountKey = "Sprig Errors This Session";

std::string encodeFrames(const std::string& traceback) {
    Json frames = Json::array();
    for (const auto& frame : parseTraceback(traceback)) {
        frames.push_back(
            {{"file", frame.file}, {"line", frame.line}, {"location", frame.location}});
    }
    return toJsonText(frames);
}

void tellOfFailedReport(const UnhandledError& error, const std::string& failure) {
    printLine("QVCrashlytics - Error Handling Error: {}", failure);
    printTable({{"errorMessage", error.errorMessage},
                {"stackTrace", error.stackTrace},
                {"safeCall", error.safeCall}});
    if (!configQV().debug) return;
    require<Alerts>().show({.title = "Error Handling Error!",
                            .message = "Could not report error due to bad parameters passed to "
                                       "unhandledErrorListener!\n\n" +
                                       failure,
                            .buttons = {"Ok!"}});
}

}  // namespace

QVCrashlytics::QVCrashlytics()
    : plugin_(require<Plugins>().find<CrashReportPlugin>(CrashReportPlugin::kName)) {
    if (!plugin_) plugin_ = std::make_shared<CrashReportPlugin>();
}

void QVCrashlytics::init() {
    plugin_->init();
    errorCount_ = 0;
    setInt(kErrorCountKey, errorCount_);
    listener_ = require<Faults>().unhandledError.listen([this](const UnhandledError& error) {
        handle(error);
        return true;
    });
    QVErrorAnalytics::init(lifetime_.guard(
        [this](Text description, Text stackTrace) { logSprigException(description, stackTrace); }));
}

void QVCrashlytics::logSprigException(const std::optional<std::string>& message,
                                      const std::optional<std::string>& traceback,
                                      std::source_location caller) {
    const std::string trace = traceback.value_or(
        "No traceback given to QVCrashlytics.logSprigException.\n" + stackTraceAt(caller));
    log(trace);
    plugin_->logSprigException(
        message.value_or("No message given to QVCrashlytics.logSprigException."),
        encodeFrames(trace));
}

void QVCrashlytics::handle(const UnhandledError& error) {
    const std::string message = (error.safeCall ? "(safecall) " : "") + error.errorMessage;
    setInt(kErrorCountKey, ++errorCount_);
    try {
        logSprigException(
            message, error.stackTrace.empty() ? std::nullopt : std::optional(error.stackTrace));
    } catch (...) {
        tellOfFailedReport(error, currentExceptionText());
    }
    if (!configQV().debug) return;
    if (error.safeCall) {
        QVUtil::showRecoverableError(message, error.stackTrace);
    } else {
        QVUtil::showSeriousError(message, error.stackTrace);
    }
}

}  // namespace qv
