#pragma once

#include "engine/native/Plugins.hpp"

namespace desktop {

/// Notifications, push registration, the game network and the backend. A Windows phone device gets
/// none of them.
void addServiceStandIns(engine::Plugins& plugins);

}  // namespace desktop
