#pragma once

#include "qvlibrary/ads/AdDocument.hpp"

namespace qv {

// The networks that the library draws itself, with no plug-in and no traffic.
inline constexpr char kDummyBanner[] = "dummyBanner";
inline constexpr char kDummyInterstitial[] = "dummyInterstitial";
inline constexpr char kDummyIncentivized[] = "dummyIncentivizedInterstitial";

/// The entry with which a manager in debug mode starts its debug network.
inline NetworkEntry debugEntry(std::string name, AdType type) {
    return {.name = std::move(name),
            .enabled = true,
            .perType = {{type, {.weight = 100, .backfillPriority = 1}}}};
}

}  // namespace qv
