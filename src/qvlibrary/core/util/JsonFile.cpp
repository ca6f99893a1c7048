#include "qvlibrary/core/util/JsonFile.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace qv {

Json readJsonRecord(std::string_view reader, std::string_view name, Directory directory) {
    const auto text = QVIO::readContentsOfFile(name, directory);
    if (!text) return Json::object();
    if (const auto value = parseJson(*text)) return asRecord(*value);
    QVErrorAnalytics::sendErrorMessage(fmt::format("{}: '{}' is not JSON", reader, name));
    return Json::object();
}

}  // namespace qv
