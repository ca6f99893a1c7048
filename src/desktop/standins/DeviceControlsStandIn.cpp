/*
 * Notes each device call in the journal and carries none of them out; openUrl() also shows the
 * address in a dialog.
 */
#include "desktop/standins/DeviceControlsStandIn.hpp"

#include "desktop/overlay/Dialogs.hpp"
#include "engine/base/Journal.hpp"

namespace desktop {
namespace {

// Calls without arguments are noted with an empty object.
void note(std::string call, Json args = Json::object()) {
    require<Journal>().note("device", std::move(call), std::move(args));
}

}  // namespace

bool DeviceControlsStandIn::openUrl(const std::string& url) {
    // Noted before the check, so that refused addresses are in the journal too.
    note("openUrl", {{"url", url}});
    // The social network's own application is not installed.
    if (url.empty() || url.starts_with("fb://")) return false;
    require<Dialogs>().show(
        {.title = "Link",
         .message = "A phone would now open\n" + url + "\n\nHere, nothing leaves this computer.",
         .buttons = {"OK"}});
    // True means that the address counts as opened. On false, PageView::load() shows its error
    // page and tells its listener of the failure.
    return true;
}

void DeviceControlsStandIn::setBadge(int number) {
    note("setBadge", {{"number", number}});
}

void DeviceControlsStandIn::vibrate() {
    note("vibrate");
}

void DeviceControlsStandIn::setStatusBarHidden(bool hidden) {
    note("setStatusBarHidden", {{"hidden", hidden}});
}

void DeviceControlsStandIn::setKeepAwake(bool awake) {
    note("setKeepAwake", {{"awake", awake}});
}

void DeviceControlsStandIn::requestImmersiveMode() {
    note("requestImmersiveMode");
}

}  // namespace desktop
