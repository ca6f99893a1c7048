#include "qvlibrary/core/device/QVStoreRedirector.hpp"

#include "engine/base/AppSettings.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/native/Popups.hpp"
#include "engine/net/Url.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace qv::QVStoreRedirector {
namespace {

bool showPopup(Store store, const Params& params) {
    return store != Store::microsoft &&
           require<Popups>().showStorePage(
               {.appleAppId = params.appleID,
                .nookAppId = params.nookAppEAN.value_or(""),
                .androidPackageName = params.bundleID,
                .supportedAndroidStores = {std::string(toText(store))}});
}

std::string amazonLink(const std::string& bundleId) {
    return require<AppSettings>().text("hosts.amazonStore") + "/gp/mas/dl/android?" +
           buildQuery({{"p", bundleId}});
}

}  // namespace

void redirect(const Params& params) {
    const auto store = QVConfigSelectorByStore::getCurrentStore();
    if (!store || showPopup(*store, params)) return;
    if (store == Store::amazon) require<DeviceControls>().openUrl(amazonLink(params.bundleID));
}

}  // namespace qv::QVStoreRedirector
