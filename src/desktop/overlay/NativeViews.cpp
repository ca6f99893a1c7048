/*
 * Fills the current runtime with the overlay's implementations of the engine's native interfaces,
 * so that code asking for Alerts or WebViews gets the host's. Alerts pass through CardAlerts into
 * the queue of Dialogs. Layers and Dialogs are required first, ahead of the views that build on
 * them.
 */
#include "desktop/overlay/NativeViews.hpp"

#include "desktop/overlay/Dialogs.hpp"
#include "desktop/overlay/Layers.hpp"
#include "desktop/overlay/Spinner.hpp"
#include "desktop/overlay/TextEditors.hpp"
#include "desktop/overlay/ToastNotices.hpp"
#include "desktop/overlay/web/PageView.hpp"
#include "desktop/standins/DeviceControlsStandIn.hpp"
#include "desktop/standins/PopupsStandIn.hpp"

namespace desktop {
namespace {

class CardAlerts : public Alerts {
protected:
    // Hands on no illustration, so these cards have no picture.
    void present(Alert alert) override { require<Dialogs>().show(std::move(alert)); }
};

}  // namespace

void installNativeViews() {
    auto& runtime = Runtime::current();
    runtime.require<Layers>();
    runtime.require<Dialogs>();
    runtime.provide<Alerts, CardAlerts>();
    runtime.provide<BusyIndicator, Spinner>();
    runtime.provide<TextInputs, TextEditors>();
    runtime.provide<WebViews, PageViews>();
    runtime.provide<Popups, PopupsStandIn>();
    runtime.provide<DeviceControls, DeviceControlsStandIn>();
    runtime.provide<Notices, ToastNotices>();
}

}  // namespace desktop
