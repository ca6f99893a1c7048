#pragma once

#include <map>

#include "engine/native/QVNAdPlugin.hpp"
#include "qvlibrary/ads/registry/TypeCallbacks.hpp"

namespace qv {

/// The interstitials that a network holds ready: one for each location, which is its `screen`.
class ReadyInterstitials {
public:
    InterstitialCallbacks callbacks;

    /// Answers at once with the ad that is held. Otherwise it runs the request, and the answer
    /// hears every report from now on; without a request it fails.
    void prepare(const AdLocation& location, AdAnswer answer, const Action& request);

    /// The native side's report, asked for or not. A new ad takes the place of the one held
    /// before, which is then no longer shown.
    void onLoaded(bool loaded, const AdLocation& location);

    Ref<AdObject> held(const AdLocation& location) const;

    /// Lets go of the ad, and gives whether it was the one held.
    bool take(const Ref<AdObject>& ad);

    /// Lets go of whatever ad is held for the location, and gives whether there was one.
    bool takeAny(const AdLocation& location) { return ads_.erase(location) > 0; }

    void drop(const AdLocation& location) { ads_.erase(location); }

private:
    std::map<AdLocation, Ref<AdObject>> ads_;
    AdAnswer answer_;
};

}  // namespace qv
