/*
 * Assembles the release build from the app settings and the build settings, leaving `simulator` at
 * its false default for a host to change.
 */
#include "game/config/QVConfig.hpp"

#include "engine/base/AppSettings.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

namespace game {

Build shippedBuild() {
    return {.config = {.appstoreID = require<AppSettings>().text("ids.appstoreID"),
                       .androidBundle = buildSettings().bundleId},
            .store = {.google = true},
            .moduleNames = {{{"widget", "qvlibrary.widgetLibrary.widget"}}}};
}

}  // namespace game
