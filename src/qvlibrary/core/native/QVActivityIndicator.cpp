/*
 * Shows or hides the busy indicator through the Android progress dialog or the engine's indicator,
 * choosing anew at each call.
 */
#include "qvlibrary/core/native/QVActivityIndicator.hpp"

#include "engine/native/BusyIndicator.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {

QVActivityIndicator::QVActivityIndicator()
    : dialog_(QVNativePluginLoader::loadPlugin<ProgressDialogPlugin>(
          {.plugin_name = ProgressDialogPlugin::kName, .noErrorMessage = true})) {}

void QVActivityIndicator::setActivityIndicator(bool shown) const {
    // A substitute in place of the real plugin also leaves the work to the engine's indicator.
    if (platform().android && platform().majorVersion >= 5 && !dialog_.isSubstitute()) {
        dialog_.call("setActivityIndicator", &ProgressDialogPlugin::setActivityIndicator, shown);
    } else {
        originalSetActivityIndicator(shown);
    }
}

void QVActivityIndicator::replaceNative() {
    // The callback captures `this` and is stored in a shared object, so it is bound to `lifetime_`
    // in case that object outlives this one.
    require<BusyIndicator>().replacement =
        lifetime_.guard([this](bool shown) { setActivityIndicator(shown); });
}

void QVActivityIndicator::originalSetActivityIndicator(bool shown) {
    require<BusyIndicator>().setShown(shown);
}

}  // namespace qv
