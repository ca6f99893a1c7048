#include "qvlibrary/ads/networks/Networks.hpp"

#include "qvlibrary/ads/debug/DebugNetworks.hpp"
#include "qvlibrary/ads/debug/QVDummyBanner.hpp"
#include "qvlibrary/ads/debug/QVDummyIncentivizedInterstitial.hpp"
#include "qvlibrary/ads/debug/QVDummyInterstitial.hpp"
#include "qvlibrary/ads/networks/QVAppLovin.hpp"
#include "qvlibrary/ads/networks/QVMoPub.hpp"
#include "qvlibrary/ads/registry/NetworkLoader.hpp"

namespace qv {

void defineAdNetworks() {
    NetworkLoader::define<QVDummyBanner>(kDummyBanner);
    NetworkLoader::define<QVDummyInterstitial>(kDummyInterstitial);
    NetworkLoader::define<QVDummyIncentivizedInterstitial>(kDummyIncentivized);
    NetworkLoader::define<QVAppLovin>("applovin");
    NetworkLoader::define<QVMoPub>("mopub");
}

}  // namespace qv
