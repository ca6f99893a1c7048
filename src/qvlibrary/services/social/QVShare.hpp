#pragma once

#include <vector>

#include "qvlibrary/services/social/FBPosts.hpp"

namespace qv {

/// It needs a message or an image.
struct ShareParams {
    struct Picture {
        std::string filename;
        Directory baseDir = Directory::documents;
    };

    std::optional<std::string> message;  ///< A localisation key.
    TextOptions messageOptions;
    std::optional<std::string> caption;  ///< Of the post, where there is no share sheet.
    std::optional<std::string> url;      ///< The link, else the maker's web site.
    std::optional<std::string> link;
    std::optional<Picture> image;
    std::optional<std::string> appName;
    std::string serviceName;  ///< With which the Android sheet opens.
    std::vector<std::string> hashtags;
};

namespace QVShare {

/// In the next step, opens the platform's share sheet or, without one, posts on the social network.
void share(ShareParams requestParams);

}  // namespace QVShare

}  // namespace qv
