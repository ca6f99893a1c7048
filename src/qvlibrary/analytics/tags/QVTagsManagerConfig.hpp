#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace qv {

/// Where a game's tags come from.
struct QVTagsManagerConfig {
    using ChannelIds = std::map<Store, int>;

    // The tag manager's container of each store's build
    std::optional<std::string> appleId;
    std::optional<std::string> googleId;
    std::optional<std::string> amazonId;

    /// The resources that hold the defaults. A later one is laid over the earlier ones.
    std::vector<std::string> fileList;

    ChannelIds omniataChannelId;
    std::optional<ChannelIds> debugOmniataChannelId;
};

}  // namespace qv
