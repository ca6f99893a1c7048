#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/storage/Files.hpp"
#include "qvlibrary/effects/QVEmitter.hpp"

namespace qv {

struct EmitterConfig {
    /// Red, green, blue and alpha. A channel that is absent keeps the description's.
    using Channels = std::array<std::optional<double>, 4>;

    std::string filePath;  ///< Of the description; see `EmitterParams::fromJson`.
    Directory baseDir = Directory::resource;
    std::string assetsPath = "assets/Particles/";  ///< Where the texture lies.
    std::optional<std::string> textureFileName;    ///< In place of the description's.
    Channels startColor;
    Channels finishColor;
};

namespace QVParticleLoader {

/// Throws when the description or its texture cannot be read.
Ref<QVEmitter> newEmitter(const EmitterConfig& config);

}  // namespace QVParticleLoader
}  // namespace qv
