#pragma once

#include <variant>

#include "qvlibrary/ads/AdConstants.hpp"
#include "qvlibrary/ads/registry/AdObject.hpp"

namespace qv {

struct BannerCallbacks {
    static constexpr AdType kType = AdType::banner;

    Action blockUI;  ///< The network is about to cover the screen.
    Action click;
};

struct InterstitialCallbacks {
    static constexpr AdType kType = AdType::interstitial;

    Action close;
    Action click;
    std::function<void(const Ref<AdObject>&)> invalidate;  ///< It can no longer be shown.
};

struct IncentivizedCallbacks {
    static constexpr AdType kType = AdType::incentivizedInterstitial;

    std::function<void(const Ref<AdObject>&)> available;   ///< Every ready video, asked for or not.
    std::function<void(const Ref<AdObject>&)> invalidate;  ///< It has been shown or withdrawn.
    Action click;
};

struct MoreGamesCallbacks {
    static constexpr AdType kType = AdType::moreGames;

    Action close;
    Action fail;
};

struct NativeCallbacks {
    static constexpr AdType kType = AdType::native;
};

/// How a network reaches the manager of one ad type. Any callback may be empty.
using TypeCallbacks = std::variant<BannerCallbacks, InterstitialCallbacks, IncentivizedCallbacks,
                                   MoreGamesCallbacks, NativeCallbacks>;

inline AdType typeOf(const TypeCallbacks& callbacks) {
    return std::visit([]<class Callbacks>(const Callbacks&) { return Callbacks::kType; },
                      callbacks);
}

}  // namespace qv
