#pragma once

#include <map>
#include <optional>
#include <string>

#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace qv {

/// The game's ad settings. A game that provides none shows no ads.
struct QVAdsConfig {
    std::map<Store, std::string> urls;  ///< Where each store's ad document is.
    std::optional<std::string> removeAdsProductName;
    /// Above 0, it turns off banners, interstitials and native ads.
    std::optional<std::string> noAdsCredit;
    bool disableDummyOnSimulator = false;
};

}  // namespace qv
