#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Numbers.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"

namespace qv {
namespace {

constexpr std::string_view kFileName = "QVBuildSettings.json";

Json readShippedFile() {
    std::string problem = "it is missing or is not a JSON record";
    try {
        const auto text = require<Files>().read(kFileName, Directory::resource);
        if (auto record = parseJson(text.value_or("")); record && record->is_object()) {
            return std::move(*record);
        }
    } catch (const FileError& error) {
        problem = error.what();
    }
    QVErrorAnalytics::sendErrorMessage(
        fmt::format("QVBuildSettingsInfo: Failed to read '{}': {}", kFileName, problem));
    return {};
}

/// A whole number, written as a number or as digits.
int readVersionCode(const Json& value) {
    const auto spelt = parseNumber(asText(value).value_or(""));
    return asInt(spelt ? Json(*spelt) : value).value_or(0);
}

}  // namespace

QVBuildSettingsInfo::QVBuildSettingsInfo() : QVBuildSettingsInfo(readShippedFile()) {}

QVBuildSettingsInfo::QVBuildSettingsInfo(const Json& record)
    : appName(asText(field(record, "appName")).value_or("")),
      bundleId(asText(field(record, "bundleId")).value_or("")),
      version(asText(field(record, "version")).value_or("")),
      versionCode(readVersionCode(field(record, "versionCode"))),
      buildName(asText(field(record, "buildName"))),
      parseEnvironment(asText(field(record, "parseEnvironment"))) {
    for (const Json& feature : asList(field(record, "usesFeatures"))) {
        if (auto text = asText(feature)) usesFeatures.push_back(std::move(*text));
    }
}

bool QVBuildSettingsInfo::usesFeature(std::string_view feature) const {
    return std::ranges::find(usesFeatures, feature) != usesFeatures.end();
}

}  // namespace qv
