#pragma once

#include "engine/display/Image.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The legacy loading screen tries fewer files on some phones.
enum class LaunchImageChoice { current, legacy };

/// The launch image that suits the device, centred on the screen; null when none is shipped.
Ref<Image> newLaunchImage(LaunchImageChoice choice = LaunchImageChoice::current);

}  // namespace qv
