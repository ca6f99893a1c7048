/*
 * Asks the location service for a country and keeps it twice: as the current locale, which can
 * also be set from outside and is announced, and as the geolocation, which only an answer changes.
 */
#include "qvlibrary/services/device/QVGeolocation.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/net/Http.hpp"

namespace qv {

void QVGeolocation::updateGeolocation() {
    const auto onAnswer = [this](const HttpResponse& response) {
        const auto answer = response.ok() ? parseJson(response.text) : std::nullopt;
        if (!answer || !answer->is_object()) return;
        const Json& country = field(*answer, "country");
        setCurrentLocale(country);
        currentGeolocation_ = country;
    };
    // The guard ties the answer to lifetime_, since onAnswer uses this object and may come after
    // it is gone.
    require<Http>().send({.url = require<AppSettings>().text("hosts.geolocation") + "/"},
                         lifetime_.guard(onAnswer));
}

void QVGeolocation::setCurrentLocale(const Json& country) {
    constexpr char kField[] = "currentLocale";
    currentLocale_ = country;
    changes_.notify(kValueChanged / kField, kField, country);
}

}  // namespace qv
