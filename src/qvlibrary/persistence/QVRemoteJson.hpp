#pragma once

#include <functional>
#include <string>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Downloads a JSON document, and gives the last good copy when that fails.
namespace qv::QVRemoteJson {

struct Params {
    std::string url;
    std::function<void(const Json& document)> success;

    /// The download failed and there is no earlier copy.
    Action error;

    /// Where the copy is kept.
    Directory baseDirectory = Directory::temporary;
};

/// The outcome comes in a later step, so the callbacks must not count on their owner being there.
void download(Params params);

}  // namespace qv::QVRemoteJson
