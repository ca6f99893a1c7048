#pragma once

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

struct MediaBrixAd : AdObject {
    MediaBrixAd(std::string forScreen, std::string inPlacement)
        : AdObject(std::move(forScreen)), placement(std::move(inPlacement)) {}

    /// Always there: the constructor gives it, and it cannot change.
    const std::string& loadScreen() const { return *screen; }

    std::string placement;
};

/// One request, from its start until it fails, its ad closes or its placement is invalidated.
struct MediaBrixLoad {
    AdAnswer callback;
    std::string screen;
    std::string placement;
    Ref<AdObject> adObject;  ///< Null until the load has answered.
    RewardAnswer rewardCallback;
    bool giveReward = false;
};

/// The network's requests. The plug-in's events name a placement alone, so the screen that each
/// concerns is kept in a slot.
class MediaBrixLoads {
public:
    /// The screen of the one load in flight, or of the one ad on display.
    class Slot {
    public:
        /// "Load" or "Show", for the warnings.
        explicit Slot(std::string_view kind) : kind_(kind) {}

        void put(const std::string& screen);
        std::optional<std::string> take();
        const std::optional<std::string>& peek() const { return screen_; }

    private:
        std::string_view kind_;
        std::optional<std::string> screen_;
    };

    /// Tells apart the requests that share a placement and a screen.
    using Preference = std::function<bool(const MediaBrixLoad&)>;

    Slot currentLoadScreen{"Load"};
    Slot currentShowScreen{"Show"};

    void add(MediaBrixLoad load);
    void remove(const Ref<MediaBrixLoad>& load) { std::erase(loads_, load); }

    /// The oldest preferred request of the placement and screen, else the oldest. Null, with a
    /// warning that names the operation and the phase, when there is none.
    Ref<MediaBrixLoad> find(std::string_view operation, std::string_view phase,
                            const std::string& placement, const std::string& screen,
                            const Preference& preferred) const;

    /// Removes every request of the placement, and gives the ads that they had.
    std::vector<Ref<AdObject>> removeAll(const std::string& placement);

private:
    std::vector<Ref<MediaBrixLoad>> loads_;
};

}  // namespace qv
