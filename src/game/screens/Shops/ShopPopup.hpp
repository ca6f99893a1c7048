#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/Popup.hpp"
#include "qvlibrary/economy/QVProduct.hpp"

namespace game {

/// A popup that sells through the store and shows how that ended. It hands over no goods, which is
/// the work of `Deliveries`, and ignores the store's answers about what it does not offer.
class ShopPopup : public Popup {
protected:
    ShopPopup(QVContentStack& stack, Options options);

    /// Makes a product one of the popup's own, and gives what its button does.
    Action offer(const QVProduct& product);

    /// One of its own products was paid for.
    virtual void didBuy(const QVProduct& product) = 0;

    /// The store did not sell one of its products, and the failure shows.
    virtual void didNotBuyShown() {}

    void showSuccess(const std::string& goods);
    void showFailure();

    /// The line at the foot of the box.
    void addNoAdsNote(const TextStyle& style);

    void onOpening() override;

private:
    bool offers(const QVProduct& product) const;
    void didNotBuy(const QVProduct* product);

    std::vector<std::string> offered_;
    bool awaitsStore_ = false;
};

}  // namespace game
