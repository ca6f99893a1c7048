/*
 * Listens for the install referrer, splits its query into fields and stores the campaign fields as
 * persistent tag values under their mapped names.
 */
#include "qvlibrary/analytics/attribution/QVInstallReferrer.hpp"

#include "engine/base/NamedEvents.hpp"
#include "engine/native/AttributionPlugins.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/analytics/attribution/QueryPieces.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {
namespace {

constexpr std::pair<const char*, const char*> utmToPropertyMapping[] = {
    {"utm_source", "qv_source"}, {"utm_medium", "qv_medium"}, {"utm_campaign", "qv_campaign"}};

// A field that the query lacks is not pushed, so this leaves alone whatever was stored earlier
// under that property.
void keepCampaign(const std::string& query) {
    const auto fields = QVInstallReferrer::parseQuery(query);
    for (const auto& [name, property] : utmToPropertyMapping) {
        if (fields.contains(name)) tags().pushPersistentValue(property, fields.at(name));
    }
}

}  // namespace

void QVInstallReferrer::init() {
    // The listener is in place before the request below, so that a referrer delivered at once is
    // not missed.
    listener_ = require<NamedEvents>().listen(InstallReferrerPlugin::kEvent, [](const Json& event) {
        if (const auto query = asText(field(event, "query"))) keepCampaign(*query);
        return Json();
    });
    if (!platform().android) return;
    QVNativePluginLoader::loadPlugin<InstallReferrerPlugin>(
        {.plugin_name = InstallReferrerPlugin::kName, .noErrorMessage = true})
        .call("request", &InstallReferrerPlugin::request);
}

std::map<std::string, std::string> QVInstallReferrer::parseQuery(std::string_view query) {
    std::map<std::string, std::string> fields;
    // A repeated key keeps its last value, and a key without "=" maps to empty text:
    // utm_source%3Dnews%26utm_medium gives utm_source as news and utm_medium as empty.
    for (auto& [key, value] : splitQueryPieces(urlUnescape(query))) {
        fields[key] = std::move(value).value_or("");
    }
    return fields;
}

}  // namespace qv
