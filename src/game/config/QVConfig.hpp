#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace game {

/// What a launch is built for. A host starts from `shippedBuild` and changes what it was told to.
struct Build {
    ConfigQV config;
    QVStore store;
    QVRequireConfig moduleNames;
    bool simulator = false;
};

/// The release build for the Google store. The files and the settings must have been provided.
Build shippedBuild();

}  // namespace game
