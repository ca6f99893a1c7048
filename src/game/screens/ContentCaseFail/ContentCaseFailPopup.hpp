#pragma once

#include "game/screens/CaseOutcome/CaseOutcomePopup.hpp"

namespace game {

/// The client's regret, with the experience that the trainer has gained all the same.
class ContentCaseFailPopup : public CaseOutcomePopup {
public:
    ContentCaseFailPopup(QVContentStack& stack, const CaseOutcomePopupParams& params);
};

}  // namespace game
