#include "qvlibrary/core/util/QVIO.hpp"

#include <fmt/format.h>

#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"

namespace qv::QVIO {
namespace {

using Step = FileError::Step;

void report(const std::string& what, const FileError& error) {
    const std::error_code cause = error.cause();
    QVErrorAnalytics::sendErrorMessage(fmt::format("QVIO: {}. Code {}, Reason: {}", what,
                                                   cause ? cause.value() : -1,
                                                   cause ? cause.message() : "Unk"));
}

std::string describeWrite(Step step, std::string_view name) {
    if (step == Step::open) return fmt::format("Failed to open '{}' as 'w'", name);
    if (step == Step::close) return fmt::format("Failed to close file '{}' after write", name);
    return fmt::format("Failed to write to file '{}'", name);
}

}  // namespace

std::optional<std::string> readContentsOfFile(std::string_view name, Directory directory) {
    try {
        return require<Files>().read(name, directory);
    } catch (const FileError& error) {
        if (error.step() != Step::open) report(fmt::format("Failed to read '{}'", name), error);
        return std::nullopt;
    }
}

bool writeContentsToFile(std::string_view name, Directory directory, std::string_view contents) {
    try {
        require<Files>().write(name, directory, contents);
        return true;
    } catch (const FileError& error) {
        report(describeWrite(error.step(), name), error);
        return false;
    }
}

void reportLateFailures() {
    const auto* files = findModule<Files>();
    if (!files) return;
    for (const auto& [file, error] : files->writer().takeFailures()) {
        const auto name = file.lexically_relative(files->dataFolder()).string();
        report(fmt::format("Failed to write to file '{}'", name), error);
    }
}

}  // namespace qv::QVIO
