#pragma once

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Tells how a purchase or a rewarded video has ended. The back key acts as its "OK!".
class ContentPurchasePopup : public Popup {
public:
    ContentPurchasePopup(QVContentStack& stack, const PurchasePopupParams& params);

private:
    /// Gives the line's lower edge.
    double addLine(const std::string& text, double top);
};

}  // namespace game
