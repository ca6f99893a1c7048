#pragma once

#include <map>
#include <string>

#include "desktop/Prelude.hpp"
#include "desktop/standins/WindowsPhoneHost.hpp"
#include "engine/native/Plugins.hpp"

namespace desktop {

class AdPluginStandIn;

/// The stand-in behind each ad network, however the program reaches it: as a plug-in, through
/// another plug-in's events, or through the Windows phone host.
class AdStandIns {
public:
    /// By its name in the journal; it is made when it is first asked for.
    Ref<AdPluginStandIn> named(const std::string& service);

private:
    std::map<std::string, Ref<AdPluginStandIn>> standIns_;
};

/// Adds the ad networks' plug-ins and their key store.
void addAdStandIns(Plugins& plugins);

void serveAds(WindowsPhoneHost& host);

}  // namespace desktop
