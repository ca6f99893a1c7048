#pragma once

#include "desktop/launch/Options.hpp"
#include "engine/native/DeviceInfo.hpp"

namespace desktop {

/// A device on which the chosen store would be found, with the chosen screen and this build of
/// the game on it. The files must have been provided.
DeviceInfo deviceFor(const Options& options);

}  // namespace desktop
