/*
 * Gathers log lines and keys in memory and writes them out with each report. logSprigException and
 * crash both hand their report to keep, which adds the time, the keys and the log and appends the
 * whole through appendLine. The log starts afresh after each report, while the keys stay for the
 * later ones.
 */
#include "desktop/standins/analytics/CrashReportStandIn.hpp"

#include "engine/base/Application.hpp"
#include "engine/base/Console.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Clocks.hpp"

namespace desktop {

using namespace engine;

namespace {

constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;
constexpr std::size_t kMaxLogBytes = 16 * 1024;

void appendLine(const std::string& name, const std::string& line) {
    const auto& files = require<Files>();
    // With an error code, a file that doesn't exist yet skips the rename instead of throwing.
    std::error_code missing;
    const auto size = std::filesystem::file_size(files.path(name, Directory::caches), missing);
    // The size is tested before the new line is added, so a file may pass the limit by one report
    // and is put aside at the next.
    if (!missing && size > kMaxFileBytes) files.rename(name, name + ".old", Directory::caches);
    files.append(name, Directory::caches, line + "\n");
}

}  // namespace

void CrashReportStandIn::log(Text message) {
    note("log", {{"message", message}});
    log_ += message + "\n";
    // Drops the oldest bytes: a log of 16,400 loses its first 16. The cut goes by bytes, so the
    // first line left may be a partial one.
    if (log_.size() > kMaxLogBytes) log_.erase(0, log_.size() - kMaxLogBytes);
}

void CrashReportStandIn::setKey(Text call, Text key, const Json& value) {
    note(call, {{"key", key}, {"value", value}});
    keys_[key] = value;
}

void CrashReportStandIn::logSprigException(Text message, Text frames) {
    // Frames that can't be parsed become null, and the message is still kept.
    Json report = {{"message", message}, {"frames", parseJson(frames).value_or(nullptr)}};
    note("logSprigException", report);
    keep(std::move(report));
}

void CrashReportStandIn::crash() {
    note("crash");
    // Must come before the exit, or the report would be lost.
    keep({{"message", "A crash was asked for."}});
    require<Application>().exitAtOnce();
}

void CrashReportStandIn::keep(Json report) {
    report["time"] = epochSeconds();
    report["keys"] = keys_;
    report["log"] = std::exchange(log_, {});
    try {
        appendLine(kFile, toJsonText(report));
        failing_.worked(kFile);
    } catch (const FileError& error) {
        // As a fault it would only be one more report to keep.
        if (failing_.failed(kFile)) {
            printLine("Crash reports are not kept until this works again: {}", error.what());
        }
    }
}

}  // namespace desktop
