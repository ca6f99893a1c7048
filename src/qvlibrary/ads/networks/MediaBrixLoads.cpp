/*
 * Keeps the requests in the order they were added, and looks them up by placement and screen. The
 * two slots remember which screen a load or a display concerns: put fills one, take empties it.
 * Misuse of a slot and a failed search print a warning and carry on.
 */
#include "qvlibrary/ads/networks/MediaBrixLoads.hpp"

#include "engine/base/Console.hpp"

namespace qv {

void MediaBrixLoads::Slot::put(const std::string& screen) {
    if (screen_) {
        printLine(
            "WARNING : QVAds : QVMediaBrix : move{0}ScreenToLocalStorage : overwriting "
            "current{0}Screen {1} with {2}!",
            kind_, *screen_, screen);
    }
    screen_ = screen;
}

std::optional<std::string> MediaBrixLoads::Slot::take() {
    if (!screen_) {
        printLine(
            "WARNING : QVAds : QVMediaBrix : move{0}ScreenFromLocalStorage : "
            "current{0}Screen is missing!",
            kind_);
    }
    // Leaves the slot empty, so a second take without a put between warns and gives nothing.
    return std::exchange(screen_, std::nullopt);
}

void MediaBrixLoads::add(MediaBrixLoad load) {
    loads_.push_back(std::make_shared<MediaBrixLoad>(std::move(load)));
}

Ref<MediaBrixLoad> MediaBrixLoads::find(std::string_view operation, std::string_view phase,
                                        const std::string& placement, const std::string& screen,
                                        const Preference& preferred) const {
    Ref<MediaBrixLoad> oldest;
    for (const auto& load : loads_) {
        if (load->placement != placement || load->screen != screen) continue;
        // With an unpreferred request before a preferred one, the second is given; with neither
        // preferred, the first. The preference must hold a function, as calling an empty one
        // throws.
        if (preferred(*load)) return load;
        if (!oldest) oldest = load;
    }
    if (oldest) return oldest;

    printLine(
        "WARNING : QVMediaBrix : {0} type {1} phase {2} : could not find a loadInfo with "
        "placement {1} and screen {3}!",
        operation, placement, phase, screen);
    for (const auto& load : loads_) {
        printLine("\tplacement {}, screen {}", load->placement, load->screen);
    }
    return nullptr;
}

std::vector<Ref<AdObject>> MediaBrixLoads::removeAll(const std::string& placement) {
    std::vector<Ref<AdObject>> ads;
    for (const auto& load : loads_) {
        if (load->placement == placement && load->adObject) ads.push_back(load->adObject);
    }
    // The ads are gathered before this, as erasing drops the list's hold on the requests. Their
    // callbacks are not called here.
    std::erase_if(loads_, [&](const auto& load) { return load->placement == placement; });
    return ads;
}

}  // namespace qv
