/*
 * Turns the text of a file into a record in two stages, reading and then decoding.
 */
#include "qvlibrary/core/util/JsonFile.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace qv {

std::optional<Json> decodeTable(std::string_view text) {
    auto table = parseJson(text);
    if (!table || table->is_null() || asBool(*table) == false) return std::nullopt;
    return table;
}

Json readJsonRecord(std::string_view name, Directory directory) {
    const auto text = QVIO::readContentsOfFile(name, directory);
    // An unset text ends here without a message from this function; only text that was read and
    // gives no table is reported as not JSON.
    if (!text) return Json::object();
    if (const auto table = decodeTable(*text)) return asRecord(*table);
    QVErrorAnalytics::sendErrorMessage(
        fmt::format("QVTableToFile: File '{}' is not a JSON file.", name));
    return Json::object();
}

}  // namespace qv
