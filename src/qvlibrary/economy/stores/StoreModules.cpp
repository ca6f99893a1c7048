/*
 * Finds the module that serves the build's store. defineStoreModules registers classes under paths
 * and loadStoreModule resolves one by the same path, so the registration has to come first.
 * Apple's store is the exception: it is a native plugin, found by name.
 */
#include "qvlibrary/economy/stores/StoreModules.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/economy/stores/IAPWrapper.hpp"
#include "qvlibrary/economy/stores/QVAmazonIAP.hpp"
#include "qvlibrary/economy/stores/QVDummyStore.hpp"
#include "qvlibrary/economy/stores/QVGoogleIAPv3.hpp"

namespace qv {
namespace {

constexpr const char* kGooglePath = "QVPluginWrappers.QVGoogleIAPv3";
constexpr const char* kAmazonPath = "QVNatives.QVAmazonIAP";
constexpr const char* kMicrosoftPath = "QVNatives.QVWindowsPhoneIAP";
constexpr const char* kDummyPath = "QVPluginWrappers.QVDummyStore";

// The prefix is added here and again in load, so libPath must not change in between or the paths
// no longer match.
template <class Module>
void define(const char* path) {
    require<QVRequire>().define<StoreModule, Module>(configQV().libPath + path);
}

Ref<StoreModule> load(const char* path) {
    return require<QVRequire>().load<StoreModule>(configQV().libPath + path);
}

Ref<StoreModule> moduleOf(Store store) {
    // Comes before the switch, so the dummy replaces any store. QVDummyStore::canMakePurchases
    // tests the same two flags; keep them in step.
    if (configQV().debug && storeFlags().dummystore) return load(kDummyPath);
    switch (store) {
        case Store::google: return load(kGooglePath);
        case Store::amazon: return load(kAmazonPath);
        case Store::microsoft: return load(kMicrosoftPath);
        // A new store without a case of its own would end up at this lookup too.
        case Store::apple: break;
    }
    return require<Plugins>().find<AppleStorePlugin>(AppleStorePlugin::kName);
}

}  // namespace

void defineStoreModules() {
    define<QVGoogleIAPv3>(kGooglePath);
    define<QVAmazonIAP>(kAmazonPath);
    define<QVWindowsPhoneIAP>(kMicrosoftPath);
    define<QVDummyStore>(kDummyPath);
}

Ref<StoreModule> loadStoreModule() {
    // These checks precede the choice of module, so even a build that uses the dummy needs exactly
    // one store enabled.
    ensure(!QVConfigSelectorByStore::getMultipleStoresDetected(),
           "ERROR : QVShopTransaction - Multiple stores enabled!");
    const auto store = QVConfigSelectorByStore::getCurrentStore();
    ensure(store, "ERROR : QVShopTransaction - No stores enabled!");
    Ref<StoreModule> module = moduleOf(*store);
    ensure(module, "ERROR : QVShopTransaction - Failed to load store module!");
    return module;
}

}  // namespace qv
