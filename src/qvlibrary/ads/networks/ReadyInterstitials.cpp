/*
 * Keeps at most one ad for each location, but a single waiting answer shared by all of them.
 */
#include "qvlibrary/ads/networks/ReadyInterstitials.hpp"

#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {

void ReadyInterstitials::prepare(const AdLocation& location, AdAnswer answer,
                                 const Action& request) {
    if (const auto ad = held(location); ad || !request) {
        callIfSet(answer, ad);
        return;
    }
    // Stored first, in case the request reports back before it returns.
    answer_ = std::move(answer);
    request();
}

void ReadyInterstitials::onLoaded(bool loaded, const AdLocation& location) {
    const auto ad = loaded ? std::make_shared<AdObject>(location) : nullptr;
    // Stored before the answer hears of it, so that an immediate show finds it. A failed load
    // leaves the held ad in place.
    if (ad) ads_[location] = ad;
    QVSafeCall::safeCall([&] { callIfSet(answer_, ad); });
}

Ref<AdObject> ReadyInterstitials::held(const AdLocation& location) const {
    const auto found = ads_.find(location);
    return found == ads_.end() ? nullptr : found->second;
}

bool ReadyInterstitials::take(const Ref<AdObject>& ad) {
    // Compares objects, not locations: an ad since replaced is refused, and its successor stays.
    if (!ad || held(ad->screen) != ad) return false;
    drop(ad->screen);
    return true;
}

}  // namespace qv
