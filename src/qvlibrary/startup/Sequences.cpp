/*
 * Holds the ordered lists of steps that bring the library's services up. `QVMain` calls the core,
 * analytics and engine sequences itself and leaves the rest to its tasks or to first use, while
 * `QVLibrary` runs everything through `requireLegacy`. Nearly every step goes through `runStep` or
 * `loadModule`, so one that fails is reported and the next still runs. The names passed there are
 * labels for those reports and need not match the type that is built.
 */
#include "qvlibrary/startup/Sequences.hpp"

#include "engine/base/Random.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/ads/QVMoreGames.hpp"
#include "qvlibrary/ads/html/QVAdsOverlay.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/attribution/QVInstallReferrer.hpp"
#include "qvlibrary/analytics/attribution/QVNotificationAnalytics.hpp"
#include "qvlibrary/analytics/backends/QVFacebookAppEvents.hpp"
#include "qvlibrary/analytics/backends/QVFirebaseAnalytics.hpp"
#include "qvlibrary/analytics/crashes/QVCrashlytics.hpp"
#include "qvlibrary/analytics/engagement/QVOmniata.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/blockedversion/QVContentBlockedVersion.hpp"
#include "qvlibrary/contents/scenes/QVLoadingScreen.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVPausableTimer.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/debug/QVDebug.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"
#include "qvlibrary/core/math/Draws.hpp"
#include "qvlibrary/core/native/QVActivityIndicator.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/QVShop.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/motion/QVTransitionImproved.hpp"
#include "qvlibrary/old/LegacyServices.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"
#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"
#include "qvlibrary/services/rating/QVRating.hpp"
#include "qvlibrary/services/rating/RatingPrompts.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/services/social/QVRegister.hpp"
#include "qvlibrary/startup/Steps.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace qv {
namespace {

/// A host that wants a repeatable run has provided the generator already.
void seedRandom() {
    if (!findModule<Random>()) setRandomSeed();
}

/// The services that the saved data and the game's modules stand on.
void requireFoundations() {
    loadModule<QVSettingsFile>("QVSettingsFile");
    loadModule<QVDebug>("QVDebug");
    loadModule<QVBackKeyListeners>("QVBackKeyListeners");
    loadModule<QVNotification>("QVNotification");
    loadModule<QVLocalNotifications>("QVLocalNotifications");
}

/// The services that may read saved data as soon as they are built, so only after its migration.
void requireServices() {
    loadModule<QVRating>("QVRating");
    loadModule<QVMoreGames>("QVMoreGames");
    // Ads need a call to `init` as well as being built, so `loadModule` would not do. `QVMain`
    // makes the same call from its ads task.
    runStep("QVAds", [] { ads().init(); });
    loadModule<QVAudio>("QVAudio");
    loadModule<QVCredits>("QVCredits");
    loadModule<QVProducts>("QVProducts");
    loadModule<QVShop>("QVShop");
}

}  // namespace

void requireCore() {
    // Comes before the other steps so that crash reporting is in place when they run. It is called
    // directly, without the guard that `runStep` gives.
    require<QVCrashlytics>().init();
    // The legacy services are defined ahead of the modules below, which may ask the resolver for
    // them while they are built.
    runStep("QVRequire", old::defineLegacyServices);
    // Seeded this early so that modules built later do not draw from an unseeded generator.
    runStep("QVUtil", seedRandom);
    loadModule<QVScreenDimensions>("QVScreenDimensions");
    loadModule<QVDevices>("QVDevices");
    // Builds `QVPausableTimer`, though a failure would be reported under "QVTimer".
    loadModule<QVPausableTimer>("QVTimer");
    runStep("QVContentBlockedVersion", defineBlockedVersionScreen);
    runStep("QVContentFeedback", defineRatingPrompts);
    runStep("QVAdsOverlay", defineAdsOverlay);
    loadModule<UnsavedProgress>("UnsavedProgress");
}

void requireAnalytics() {
    runStep("QVInstallReferrer", [] { require<QVInstallReferrer>().init(); });
    loadModule<QVAnalytics>("QVAnalytics");
    loadModule<QVOmniata>("QVOmniata");
    loadModule<QVFB>("QVFB");
    loadModule<QVFacebookAppEvents>("QVFacebookAppEvents");
    loadModule<QVFirebaseAnalytics>("QVFirebaseAnalytics");
    // Collecting starts only once the Facebook and Firebase modules above have had their turn to
    // be built. The notification and install steps follow it, so what they record finds collecting
    // under way.
    runStep("QVAnalytics", [] { analytics().initCollectingHits(); });
    runStep("QVNotificationAnalytics", [] { require<QVNotificationAnalytics>().init(); });
    runStep("QVRegister", QVRegister::registerInstall);
}

void replaceEngineFunctions() {
    runStep("QVActivityIndicator", [] { require<QVActivityIndicator>().replaceNative(); });
    // Only the Windows phone build draws its new texts through the bitmap text service; elsewhere
    // the engine's own function stays.
    if (platform().winphone) require<QVBitmapText>().overwriteDisplayNewText();
}

// Core comes first because the other groups rest on it, and analytics precede the foundations and
// services so that these can report from the moment they are built. The engine's functions are
// replaced before the last group, whose modules therefore start with the replacements in place.
void requireLegacy() {
    requireCore();
    loadModule<QVLoadingScreen>("QVLoadingScreen");
    loadModule<QVI18n>("QVI18n");
    loadModule<QVTransitionImproved>("QVTransitionImproved");
    requireAnalytics();
    requireFoundations();
    // Has to stay between the two groups: the settings file is loaded by the foundations, and the
    // services after it may read saved data while being built, which must be migrated by then.
    runStep("QVVersion", [] { require<QVVersion>().init(); });
    replaceEngineFunctions();
    requireServices();
}

}  // namespace qv
