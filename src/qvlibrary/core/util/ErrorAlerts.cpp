/*
 * Gives both severities of fault one path: the title is all that differs, and the shared function
 * prints before it raises the alert, so the console line is already out when the alert module is
 * looked up.
 */
#include "qvlibrary/core/util/ErrorAlerts.hpp"

#include "engine/base/Console.hpp"
#include "engine/native/Alerts.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv::QVUtil {
namespace {

void showError(const std::string& title, const std::string& message, const std::string& trace) {
    printLine("QV - {}: {} {}", title, message, trace);
    require<Alerts>().show(
        {.title = title, .message = message + "\n\n" + trace, .buttons = {"Ok!"}});
}

}  // namespace

void showRecoverableError(const std::string& message, const std::string& stackTrace) {
    showError("Recoverable error", message, stackTrace);
}

void showSeriousError(const std::string& message, const std::string& stackTrace) {
    showError("Serious error", message, stackTrace);
}

}  // namespace qv::QVUtil
