#include "qvlibrary/ads/QVAds.hpp"

#include "qvlibrary/ads/QVAdsConfig.hpp"
#include "qvlibrary/economy/QVCredits.hpp"

namespace qv {

void QVAds::init() {}

bool QVAds::hasNoAdsCredits() const {
    const auto* config = findModule<QVAdsConfig>();
    return config && config->noAdsCredit &&
           require<QVCredits>().getCredits(*config->noAdsCredit) > 0;
}

void QVAds::showBanner() {}
void QVAds::showBannerIfNoCredits() {}
void QVAds::hideBanner() {}
void QVAds::setBannerPosition(double, double) {}
void QVAds::setBannerAnchorPoint(AnchorPoint) {}

bool QVAds::showInterstitial(const std::string&) {
    return false;
}

bool QVAds::showInterstitialIfNoCredits(const std::string&) {
    return false;
}

void QVAds::ignorePendingInterstitial() {}

std::vector<IncentivizedOfferType> QVAds::getIncentivizedOfferTypesAvaible() const {
    return {};
}

bool QVAds::hasIncentivizedOfferAvailable() const {
    return false;
}

void QVAds::showIncentivizedOffer(std::function<void(bool)>, IncentivizedOfferType,
                                  const IncentivizedOfferParams&) {}

bool QVAds::hasIncentivizedOfferOnScreen() const {
    return false;
}

}  // namespace qv
