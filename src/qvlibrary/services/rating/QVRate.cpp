#include "qvlibrary/services/rating/QVRate.hpp"

#include "engine/native/Popups.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVStoreRedirector.hpp"
#include "qvlibrary/services/windowsphone/RateWrapper.hpp"

namespace qv::QVRate {
namespace {

using namespace InteractionSignals;

void notifyEach(std::initializer_list<InteractionSignal> signals, const Json& value) {
    for (const auto& signal : signals) {
        interactions().notify(signal, value);
    }
}

}  // namespace

bool canRate() {
    return configQV().debug || require<Popups>().canShow(Popups::Kind::rating);
}

bool rate() {
    if (!canRate()) return false;
    if (platform().winphone) return RateWrapper::rate();
    QVStoreRedirector::redirect({.appleID = configQV().appstoreID,
                                 .nookAppEAN = configQV().nookAppEAN,
                                 .bundleID = buildSettings().bundleId});
    return true;
}

bool rateAndNotify() {
    if (!rate()) return false;
    notifyAcceptRate();
    return true;
}

void notifyAcceptRate() {
    notifyEach({acceptedRating, acceptedFeedback, ratingAccepted}, true);
}

void notifyRefuseRate() {
    notifyEach({refusedRating, refusedFeedback, ratingRefused}, true);
}

void notifyDelayRate() {
    notifyEach({delayedRating, cancelFeedback, ratingDelayed}, true);
}

void notifyDisplayRateContent() {
    notifyEach({displayedRateDialogue, displayedFeedbackContent, displayedContentRating},
               wallTime().count());
}

}  // namespace qv::QVRate
