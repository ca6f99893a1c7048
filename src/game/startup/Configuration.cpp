/*
 * Prepares what the library and the screens look up later: the build's values, the game's
 * configuration objects, the hooks of the model and the routes. Everything runs once, in the order
 * of `configure`, and `launch` calls that before it asks for the library. A step added here must
 * therefore not count on library modules that `launch` loads afterwards.
 */
#include "game/startup/Configuration.hpp"

#include "engine/native/DeviceInfo.hpp"
#include "engine/render/Shader.hpp"
#include "game/config/QVAchievementsManagerConfig.hpp"
#include "game/config/QVAdsConfig.hpp"
#include "game/config/QVAnalyticsConfig.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/config/QVFBConfig.hpp"
#include "game/config/QVGameNetworkConfig.hpp"
#include "game/config/QVInteractionConfig.hpp"
#include "game/config/QVLocalNotificationsConfig.hpp"
#include "game/config/QVProductsConfig.hpp"
#include "game/config/QVRatingConfig.hpp"
#include "game/config/QVStyleConfig.hpp"
#include "game/config/QVTableToDiskConfig.hpp"
#include "game/config/QVTagsManagerConfig.hpp"
#include "game/config/QVVersionConfig.hpp"
#include "game/config/economy/QVPromoConfig.hpp"
#include "game/model/CaseServices.hpp"
#include "game/model/Version2Fixture.hpp"
#include "game/startup/Reminders.hpp"
#include "game/startup/Screens.hpp"
#include "game/ui/CharacterPhoto.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace game {
namespace {

void applyBuild(const Build& build) {
    // These assign to the shared instances instead of providing new ones, so code that already
    // holds a reference sees the build's values.
    require<ConfigQV>() = build.config;
    require<QVStore>() = build.store;
    require<QVRequireConfig>() = build.moduleNames;
    // The flag is only ever raised: a build that is not for the simulator leaves what `DeviceInfo`
    // already holds.
    if (build.simulator) require<DeviceInfo>().simulator = true;
    // High precision only where the device affords it; the engine's default elsewhere.
    require<ShaderPrecision>().high = platform().shouldEnableHighP;
}

// The configuration functions are called right here, not when a module first asks, so they see
// what `applyBuild` has set. Each result is provided under its type, by which the library finds
// it.
void provideConfigurations(Runtime& runtime) {
    runtime.provide<ConfigQVStyle>(configQVStyle());
    runtime.provide<QVTableToDiskConfig>(tableToDiskConfig());
    runtime.provide<QVVersionConfig>(versionConfig());
    runtime.provide<QVAnalyticsConfig>(analyticsConfig());
    runtime.provide<QVTagsManagerConfig>(tagsManagerConfig());
    runtime.provide<QVInteractionConfig>(interactionConfig());
    runtime.provide<QVAdsConfig>(adsConfig());
    runtime.provide<QVMoreGamesConfig>(moreGamesConfig());
    runtime.provide<QVCreditsConfig>(creditsConfig());
    runtime.provide<QVProductsConfig>(productsConfig());
    runtime.provide<QVPromoConfig>(promoConfig());
    runtime.provide<QVRemoteIAPConfig>(remoteIAPConfig());
    runtime.provide<QVAchievementsManagerConfig>(achievementsConfig());
    runtime.provide<QVFBConfig>(gameFacebookConfig());
    runtime.provide<QVRegisterConfig>(registerConfig());
    runtime.provide<QVGameNetworkConfig>(gameNetworkConfig());
    runtime.provide<QVLocalNotificationsConfig>(localNotificationsConfig());
    runtime.provide<QVRatingConfig>(gameRatingConfig());
}

// The model reaches reminders and photos through functions set here, so it needs to know neither
// the startup code nor the user interface. They have to be in place before a case makes use of
// them.
void connectModel() {
    // Makes the fixture available to the resolver under its path, as a module with a single
    // function, "run".
    require<QVRequire>().defineValue<FixtureModule>(kVersion2FixturePath,
                                                    {{"run", Version2Fixture::run}});
    require<CaseServices>().remind = remind;
    // The photo service is looked up at the time of the call, so connecting the model does not
    // create it.
    require<CaseServices>().takePhoto = [](const CaseConfig& client, const std::string& fileName) {
        require<CharacterPhotos>().take(client, fileName);
    };
}

// Defining a route shows nothing; it lets the stack find the content later. A new group of screens
// has to be called from here.
void defineScreens() {
    defineHomeScreens();
    defineClientScreens();
    defineOutcomeScreens();
    defineShopScreens();
    defineMinigameScreens();
}

}  // namespace

// The build comes first, because the steps after it may read its values.
void configure(const Build& build) {
    applyBuild(build);
    provideConfigurations(Runtime::current());
    connectModel();
    defineScreens();
}

}  // namespace game
