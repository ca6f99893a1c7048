/*
 * Ties the shops, the diet manager and the purchase and bundle popups to their route constants, in
 * one function that names each class as a template argument.
 */
#include "game/screens/ContentBundles/ContentBundlesPopup.hpp"
#include "game/screens/ContentDietManager/ContentDietManager.hpp"
#include "game/screens/ContentEnergyShop/ContentEnergyShop.hpp"
#include "game/screens/ContentEquipmentShop/ContentEquipmentShop.hpp"
#include "game/screens/ContentPurchasePopup/ContentPurchasePopup.hpp"
#include "game/screens/ContentSoftCurrencyShop/ContentSoftCurrencyShop.hpp"
#include "game/screens/Routes.hpp"
#include "game/startup/Screens.hpp"

namespace game {

void defineShopScreens() {
    // The two bundle popups share one header, so there is one include fewer than there are lines
    // here.
    defineContent<ContentBundlesMiniPopup>(routes::bundlesMiniPopup);
    defineContent<ContentBundlesPopup>(routes::bundlesPopup);
    defineContent<ContentDietManager>(routes::dietManager);
    defineContent<ContentEnergyShop>(routes::energyShop);
    defineContent<ContentEquipmentShop>(routes::equipmentShop);
    defineContent<ContentPurchasePopup>(routes::purchasePopup);
    defineContent<ContentSoftCurrencyShop>(routes::softCurrencyShop);
}

}  // namespace game
