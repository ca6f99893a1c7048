#pragma once

#include <string_view>

#include "engine/base/Geometry.hpp"
#include "qvlibrary/audio/VideoSignals.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

enum class AdType { banner, interstitial, incentivizedInterstitial, moreGames, native };

/// The type's name in the ad document and in analytics.
constexpr std::string_view toText(AdType type) {
    constexpr std::string_view kNames[] = {"banner", "interstitial", "incentivizedInterstitial",
                                           "moreGames", "native"};
    return kNames[static_cast<int>(type)];
}

enum class IncentivizedOfferType { kQVAdsIncentivizedInterstitialType };
using enum IncentivizedOfferType;

/// A point of a banner, in fractions of its size from its top left corner.
struct AnchorPoint {
    double dx = 0;
    double dy = 0;

    /// The top left corner of a banner that has this point on `position`.
    constexpr Vec2 cornerOf(Size banner, Vec2 position) const {
        return position - Vec2{dx * banner.width, dy * banner.height};
    }
};

constexpr double kDefaultBackfillPriority = 1000;

/// How long a network may load on its own before the next one is asked beside it.
constexpr Millis kInterstitialTryNext = 5000ms;
constexpr Millis kIncentivizedInterstitialTryNext = 30000ms;

inline const Signal<> kQVInterstitialClosedEvent{"closedInterstitial"};

/// The first rewarded video has become ready; the last one is gone.
inline const Signal<> kQVAdsIncentivizedInterstitialLoaded{"kQVAdsIncentivizedInterstitialLoaded"};
inline const Signal<> kQVAdsIncentivizedInterstitialUnavailable{
    "kQVAdsIncentivizedInterstitialUnavailable"};

inline const Signal<> kMoreGamesOpenedNotification{"kMoreGamesOpenedNotification"};
inline const Signal<> kMoreGamesClosedNotification{"kMoreGamesClosedNotification"};

}  // namespace qv
