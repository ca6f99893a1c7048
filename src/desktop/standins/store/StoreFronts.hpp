#pragma once

#include "engine/native/Plugins.hpp"

/// The four stores' own interfaces, each in front of the one `StoreStandIn`.
namespace desktop {

/// The Apple, Google and Amazon stores.
void addStorePlugins(engine::Plugins& plugins);

class WindowsPhoneHost;

void serveStore(WindowsPhoneHost& host);

}  // namespace desktop
