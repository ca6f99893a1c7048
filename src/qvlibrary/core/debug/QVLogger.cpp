#include "qvlibrary/core/debug/QVLogger.hpp"

#include "engine/base/Console.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv {
namespace {

void appendToLog(const std::string& line) {
    try {
        require<Files>().append("log.txt", Directory::documents, line + "\n");
    } catch (const FileError&) {
        // The line has reached the console, and a report about the log would help nobody.
    }
}

}  // namespace

void customPrint(std::string_view label, std::initializer_list<Json> values) {
    printText("");
    int position = 0;
    for (const Json& value : values) {
        if (value.is_null()) return;
        const std::string prefix = fmt::format("{}:{}: ", label, ++position);
        if (value.is_structured()) {
            printText(prefix);
            printTable(value);
        } else {
            const std::string text = asText(value).value_or(injectiveToString(value));
            printText(prefix + text);
            appendToLog(text);
        }
    }
}

void QVLogger::logValues(LogLevel level, std::initializer_list<Json> values) {
    constexpr std::string_view kLabels[] = {"INFO", "WARNING", "ERROR", "CRITICAL"};
    if (configQV().debug) customPrint(kLabels[static_cast<int>(level)], values);
}

}  // namespace qv
