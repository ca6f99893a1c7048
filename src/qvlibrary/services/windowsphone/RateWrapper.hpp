#pragma once

#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv::RateWrapper {

/// Whether the host could open the store's rating page.
inline bool rate() {
    return asBool(WP8Bridge::call("WP8-rateApp")).value_or(false);
}

}  // namespace qv::RateWrapper
