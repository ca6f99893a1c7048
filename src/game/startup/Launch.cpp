#include "game/startup/Launch.hpp"

#include "engine/native/DeviceControls.hpp"
#include "game/model/FirstPlays.hpp"
#include "game/startup/ApplicationEvents.hpp"
#include "game/startup/Configuration.hpp"
#include "qvlibrary/startup/QVLibrary.hpp"
#include "qvlibrary/startup/Steps.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace game {
namespace {

void takeOverScreen() {
    auto& device = require<DeviceControls>();
    device.setStatusBarHidden(true);
    device.setKeepAwake(true);
}

}  // namespace

void launch(const Build& build) {
    configure(build);
    require<QVLibrary>();
    require<QVBitmapText>().overwriteDisplayNewText();
    takeOverScreen();
    runStep("main", seedFirstPlays);
    require<ApplicationEvents>();
}

}  // namespace game
