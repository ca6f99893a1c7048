#pragma once

#include "engine/native/EventAdPlugins.hpp"

namespace desktop {

/// Adds the ad plug-ins that speak in events. Each only translates for an `AdPluginStandIn`.
void addEventAdStandIns(engine::Plugins& plugins);

}  // namespace desktop
