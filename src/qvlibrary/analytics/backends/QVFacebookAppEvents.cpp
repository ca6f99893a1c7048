#include "qvlibrary/analytics/backends/QVFacebookAppEvents.hpp"

#include "engine/base/NamedEvents.hpp"
#include "engine/native/AttributionPlugins.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/Values.hpp"
#include "qvlibrary/analytics/attribution/QueryPieces.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace qv {
namespace {

/// The pieces of a query that have both a key and an "=", still escaped.
Json fieldsOf(const std::string& query) {
    Json fields = Json::object();
    for (const auto& [key, value] : splitQueryPieces(query)) {
        if (value) fields[key] = *value;
    }
    return fields;
}

void attribute(const AppEventsPlugin::AppLink& link) {
    if (!link.query) return;
    require<NamedEvents>().dispatch(InstallReferrerPlugin::kEvent,
                                    {{"name", InstallReferrerPlugin::kEvent},
                                     {"source", "facebookAppEvents"},
                                     {"query", *link.query}});
    analytics().logEvent("qv_attribution", fieldsOf(*link.query));
}

}  // namespace

QVFacebookAppEvents::QVFacebookAppEvents()
    : plugin_(QVNativePluginLoader::loadPlugin<AppEventsPlugin>(
          {.plugin_name = AppEventsPlugin::kName, .silent = true})) {
    plugin_.call("init", &AppEventsPlugin::init);
    plugin_.call("fetchDeferredAppLink", &AppEventsPlugin::fetchDeferredAppLink,
                 lifetime_.guard(attribute));
    registration_ = analytics().addModule(*this);
}

void QVFacebookAppEvents::track(const std::string& eventName, const Json& parameters) {
    if (configQV().debug) return;
    plugin_.call("track", &AppEventsPlugin::track, eventName,
                 toJsonText(flatParameters(parameters)));
}

void QVFacebookAppEvents::logPurchase(const std::string& productId, double price,
                                      const std::string& currencyCode, const Json&) {
    plugin_.call("logPurchase", &AppEventsPlugin::logPurchase, productId, price, currencyCode);
}

}  // namespace qv
