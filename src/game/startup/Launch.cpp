/*
 * Brings the game up in a fixed order: configuration, library, modules that listen or report,
 * device settings, sounds and at last the first screens. `launch` is the one way in, and the
 * helpers are its steps. Later steps build on earlier ones, so moving one means checking what it
 * looks up.
 */
#include "game/startup/Launch.hpp"

#include "engine/native/DeviceControls.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/model/FirstPlays.hpp"
#include "game/screens/Routes.hpp"
#include "game/screens/Shops/Deliveries.hpp"
#include "game/startup/ApplicationEvents.hpp"
#include "game/startup/Configuration.hpp"
#include "game/startup/GlobalContentStack.hpp"
#include "qvlibrary/ads/links/QVInterAppCommunication.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/debug/QVDebug.hpp"
#include "qvlibrary/economy/achievements/QVAchievementsManager.hpp"
#include "qvlibrary/economy/achievements/QVAchievementsReporter.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/services/gamenetwork/QVGameNetwork.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/services/social/QVFBService.hpp"
#include "qvlibrary/startup/QVLibrary.hpp"
#include "qvlibrary/startup/Steps.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace game {
namespace {

// Fills the reporter's slots, so that it can reach the game network and Facebook without knowing
// either.
void connectReporter() {
    auto& reporter = require<QVAchievementsReporter>();
    reporter.gameNetwork.unlockAchievement = [](const std::string& id, bool showBanner) {
        gameNetwork().unlockAchievement(id, {}, showBanner);
    };
    // The function itself is stored, not its result, so the login is asked about when the reporter
    // needs it.
    reporter.socialNetwork.didLogin = QVFB::didLogin;
    reporter.socialNetwork.completeAchievement = [](const std::string& url) {
        facebook().completeAchievement(url);
    };
}

// The reporter is connected last, after the game network and the achievements manager have been
// loaded.
void startAchievements() {
    loadModule<QVGameNetwork>("QVGameNetwork");
    loadModule<QVAchievementsManager>("QVAchievementsManager");
    runStep("QVAchievementsReporter", connectReporter);
}

void showDebugOverlay() {
    require<QVDebug>().showFPS();
    require<QVDebug>().addDebugToggles();
}

void takeOverScreen() {
    auto& device = require<DeviceControls>();
    device.setStatusBarHidden(true);
    device.setKeepAwake(true);
}

void loadSounds() {
    auto& audio = require<QVAudio>();
    audio.loadSoundGroup(groups::kGeneralSoundGroup);
    audio.loadSoundGroup(groups::kGameSoundGroup);
}

void openFirstScreens() {
    QVContentStack& stack = *require<GlobalContentStack>().stack;
    // The background goes in first, so that the home screen lies above it.
    stack.pushContent(routes::background);
    stack.pushContentAndStartWithLoading(routes::home);
}

}  // namespace

void launch(const Build& build) {
    configure(build);
    // Asked for just to bring it into being; by now the configurations it reads are provided.
    require<QVLibrary>();
    // Loaded before any screen opens, so that it already listens when a shop takes an order or a
    // case is chosen.
    loadModule<Deliveries>("Deliveries");
    startAchievements();
    runStep("QVFBService", [] { fbService().start(); });
    loadModule<QVInterAppCommunication>("QVInterAppCommunication");
    require<QVBitmapText>().overwriteDisplayNewText();
    runStep("QV", showDebugOverlay);
    takeOverScreen();
    // Before the first screens, which may play sounds from these groups.
    runStep("QVAudioConfig", loadSounds);
    runStep("main", openFirstScreens);
    runStep("main", seedFirstPlays);
    // The result is dropped on purpose: creating the object is what connects its listeners.
    require<ApplicationEvents>();
}

}  // namespace game
