#pragma once

#include "engine/native/Popups.hpp"
#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv::WPShareWrapper {

/// The host picks the service, takes one picture by its name alone, and tells nothing of the end.
inline void share(const ShareSheet& options) {
    WP8Bridge::call("WP8-QVShare",
                    {{"message", options.message},
                     {"url", options.url},
                     {"filename", options.images.empty() ? "" : options.images.front().fileName}});
}

}  // namespace qv::WPShareWrapper
