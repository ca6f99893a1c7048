#pragma once

#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/base/Json.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

// The sizes that most networks share, in native points.
constexpr Size kPhoneBanner{320, 50};
constexpr Size kTabletBanner{728, 90};

constexpr const char* kPhoneSizeName = "phone";
constexpr const char* kSmallSizeName = "smallBanner";

inline std::string tabletBannerSize(const Json& networkParams) {
    return asText(field(networkParams, "tabletBannerSize")).value_or(kSmallSizeName);
}

}  // namespace qv
