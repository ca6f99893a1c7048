#pragma once

#include "game/screens/CaseOutcome/CaseOutcomePopup.hpp"

namespace game {

/// The client's thanks, with the coins and the experience that the case has paid.
class ContentCaseSuccessPopup : public CaseOutcomePopup {
public:
    ContentCaseSuccessPopup(QVContentStack& stack, const CaseOutcomePopupParams& params);

private:
    void onOpenSound() override;
};

}  // namespace game
