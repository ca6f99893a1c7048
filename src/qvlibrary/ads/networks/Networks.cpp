/*
 * Ties each ad network's name to the class that serves it, through one call of
 * NetworkLoader::define for each pair. It keeps no state of its own. Modules built on
 * PluginNetwork, such as QVAppLovin, and ones built straight on AdNetworkModule, such as
 * QVPubNative, are defined in the same way.
 */
#include "qvlibrary/ads/networks/Networks.hpp"

#include "qvlibrary/ads/debug/DebugNetworks.hpp"
#include "qvlibrary/ads/debug/QVDummyBanner.hpp"
#include "qvlibrary/ads/debug/QVDummyIncentivizedInterstitial.hpp"
#include "qvlibrary/ads/debug/QVDummyInterstitial.hpp"
#include "qvlibrary/ads/native/QVPubNative.hpp"
#include "qvlibrary/ads/networks/QVAdX.hpp"
#include "qvlibrary/ads/networks/QVAdcolony.hpp"
#include "qvlibrary/ads/networks/QVAmazonAds.hpp"
#include "qvlibrary/ads/networks/QVAppLovin.hpp"
#include "qvlibrary/ads/networks/QVChartboost.hpp"
#include "qvlibrary/ads/networks/QVInMobi.hpp"
#include "qvlibrary/ads/networks/QVLeadbolt.hpp"
#include "qvlibrary/ads/networks/QVMediaBrix.hpp"
#include "qvlibrary/ads/networks/QVMoPub.hpp"
#include "qvlibrary/ads/networks/QVMobileCore.hpp"
#include "qvlibrary/ads/networks/QVStartApp.hpp"
#include "qvlibrary/ads/networks/QVSupersonic.hpp"
#include "qvlibrary/ads/networks/QVVmax.hpp"
#include "qvlibrary/ads/networks/QVVungle.hpp"
#include "qvlibrary/ads/registry/NetworkLoader.hpp"

namespace qv {

void defineAdNetworks() {
    // The debug networks take their names from shared constants, not from literals.
    NetworkLoader::define<QVDummyBanner>(kDummyBanner);
    NetworkLoader::define<QVDummyInterstitial>(kDummyInterstitial);
    NetworkLoader::define<QVDummyIncentivizedInterstitial>(kDummyIncentivized);
    // A new network needs its header above and a line here. The literal is the name that the
    // registry knows, so changing its spelling changes the name under which the module is found.
    NetworkLoader::define<QVAdcolony>("adcolony");
    NetworkLoader::define<QVAdX>("adx");
    NetworkLoader::define<QVAmazonAds>("amazon");
    NetworkLoader::define<QVAppLovin>("applovin");
    NetworkLoader::define<QVChartboost>("chartboost");
    NetworkLoader::define<QVInMobi>("inmobi");
    NetworkLoader::define<QVLeadbolt>("leadbolt");
    NetworkLoader::define<QVMediaBrix>("mediabrix");
    NetworkLoader::define<QVMobileCore>("mobilecore");
    NetworkLoader::define<QVMoPub>("mopub");
    NetworkLoader::define<QVPubNative>("pubnative");
    NetworkLoader::define<QVStartApp>("startapp");
    NetworkLoader::define<QVSupersonic>("supersonic");
    NetworkLoader::define<QVVmax>("vmax");
    NetworkLoader::define<QVVungle>("vungle");
}

}  // namespace qv
