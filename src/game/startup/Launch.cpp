#include "game/startup/Launch.hpp"

#include "engine/native/DeviceControls.hpp"
#include "game/model/FirstPlays.hpp"
#include "game/startup/ApplicationEvents.hpp"
#include "game/startup/Configuration.hpp"
#include "qvlibrary/core/debug/QVDebug.hpp"
#include "qvlibrary/startup/QVLibrary.hpp"
#include "qvlibrary/startup/Steps.hpp"

namespace game {
namespace {

void showDebugOverlay() {
    require<QVDebug>().showFPS();
    require<QVDebug>().addDebugToggles();
}

void takeOverScreen() {
    auto& device = require<DeviceControls>();
    device.setStatusBarHidden(true);
    device.setKeepAwake(true);
}

}  // namespace

void launch(const Build& build) {
    configure(build);
    require<QVLibrary>();
    runStep("QV", showDebugOverlay);
    takeOverScreen();
    runStep("main", seedFirstPlays);
    require<ApplicationEvents>();
}

}  // namespace game
