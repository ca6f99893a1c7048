/*
 * Turns a link to a store page into one for the store's application, or gives nothing if neither
 * store matches. Apple links keep all but their scheme, while Google links are rebuilt around the
 * text after the id mark.
 */
#include "qvlibrary/ads/StoreLinks.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {
namespace {

constexpr std::string_view kAppleScheme = "itms-apps://";
constexpr std::string_view kIdMark = "?id=";

std::string withAppleScheme(std::string link) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The search resumes at the replacement, which contains neither web scheme, so the loop
        // ends.
        for (auto at = link.find(scheme); at != link.npos; at = link.find(scheme, at)) {
            link.replace(at, scheme.size(), kAppleScheme);
        }
    }
    return link;
}

bool isOnHost(const Url& url, std::string_view setting) {
    return url.authority && url.host() == require<AppSettings>().text(setting);
}

}  // namespace

std::optional<std::string> toStoreLink(std::string_view link) {
    const Url url = parseUrl(link);
    const bool onWeb = url.scheme == "http" || url.scheme == "https";

    if ((onWeb || link.starts_with(kAppleScheme)) && isOnHost(url, "hosts.appleStore") &&
        url.path.starts_with('/')) {
        return withAppleScheme(std::string(link));
    }

    const bool toGoogle =
        (onWeb && isOnHost(url, "hosts.googleStore")) || link.starts_with("market://");
    if (const auto mark = link.find(kIdMark); toGoogle && mark != link.npos) {
        const auto id = link.substr(mark + kIdMark.size());
        // The id runs to the next question mark or to the end: "details?id=com.a.b?x=1" gives
        // "com.a.b". Parameters joined by an ampersand stay in it.
        return "market://details?id=" + std::string(id.substr(0, id.find('?')));
    }
    return std::nullopt;
}

}  // namespace qv
