/*
 * Turns a record into a link, and a link that opens the application back into a record, which it
 * keeps and announces on the shared bus.
 */
#include "qvlibrary/ads/links/QVURLSchemeHandler.hpp"

#include "engine/base/Application.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {

QVURLSchemeHandler::QVURLSchemeHandler()
    : systemEvents_(require<Application>().system.listen([this](const SystemEvent& event) {
          if (event.type == SystemEvent::Type::open && !event.url.empty()) onOpened(event.url);
      })) {}

std::string QVURLSchemeHandler::buildURL(const std::string& scheme, const Json& record) {
    return buildUrl({.scheme = scheme,
                     .authority = "qvapps",
                     .path = "/data",
                     .params = urlEscape(toJsonText(record))});
}

void QVURLSchemeHandler::onOpened(const std::string& url) {
    const auto decoded = parseJson(urlUnescape(parseUrl(url).params.value_or("")));
    // Text that does not parse, or a bare value such as 5, becomes an empty object, so listeners
    // get an object or an array.
    const Json record = decoded && decoded->is_structured() ? *decoded : Json::object();
    params_ = record;
    sharedBus().notify(kApplicationOpenedFromURL, record);
}

}  // namespace qv
