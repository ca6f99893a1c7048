#pragma once

#include "qvlibrary/core/Signal.hpp"

namespace qv {

// Posted by the ad networks around a video, for which the game's own sound makes way.
inline const Signal<> kQVAdsWillStartVideo{"kQVAdsWillStartVideo"};
inline const Signal<> kQVAdsDidStopVideo{"kQVAdsDidStopVideo"};

}  // namespace qv
