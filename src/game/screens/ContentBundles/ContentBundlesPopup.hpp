#pragma once

#include "game/screens/ContentBundles/BundlesData.hpp"
#include "game/screens/Routes.hpp"
#include "game/screens/Shops/ShopPopup.hpp"

namespace game {

/// Sells one bundle: a row of gadgets for each of its types, over a price tag and a button.
class BundlePopup : public ShopPopup {
protected:
    BundlePopup(QVContentStack& stack, const Bundle& bundle, Action onClosed = {});

private:
    void onOpening() override;
    void didBuy(const QVProduct& product) override;

    void addGadgets();
    void addOffer();

    const Bundle& bundle_;
};

/// All nine gadgets, at the promotional price if the offer runs when the popup is built.
class ContentBundlesPopup : public BundlePopup {
public:
    ContentBundlesPopup(QVContentStack& stack, const BundlesPopupParams& params)
        : BundlePopup(stack, superBundle(), params.callback) {}
};

/// The three gadgets of one type.
class ContentBundlesMiniPopup : public BundlePopup {
public:
    ContentBundlesMiniPopup(QVContentStack& stack, const BundlesMiniPopupParams& params)
        : BundlePopup(stack, bundleOfType(params.bundleType)) {}
};

}  // namespace game
