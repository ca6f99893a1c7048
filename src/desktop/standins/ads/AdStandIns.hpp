#pragma once

#include "desktop/standins/WindowsPhoneHost.hpp"
#include "engine/native/Plugins.hpp"

namespace desktop {

/// Adds the ad networks' plug-ins and their key store.
void addAdStandIns(engine::Plugins& plugins);

void serveAds(WindowsPhoneHost& host);

}  // namespace desktop
