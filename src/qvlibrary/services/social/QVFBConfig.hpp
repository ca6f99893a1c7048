#pragma once

#include "qvlibrary/services/social/FBPosts.hpp"

namespace qv {

struct QVFBConfig {
    std::string appId;

    /// How long a login, a logout or a graph request may take; each queue has its own default.
    std::optional<Millis> timeoutTime;

    bool dontReconnectOnStart = false;
    FBFeedPost shareScore;
    FBPhotoPost sharePicture;

    /// The application's own access token, with which the first version of the queue posts scores.
    std::optional<std::string> appToken;
};

inline const QVFBConfig& facebookConfig() {
    return require<QVFBConfig>();
}

}  // namespace qv
