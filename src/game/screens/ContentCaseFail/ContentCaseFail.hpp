#pragma once

#include "game/screens/CaseOutcome/CaseOutcomeScreen.hpp"

namespace game {

/// The client sighs, as the deadline has passed. It leads to the home screen.
class ContentCaseFail : public CaseOutcomeScreen {
public:
    ContentCaseFail(QVContentStack& stack, const CaseOutcomeParams& params);

private:
    ContentConfig nextScreen() const override { return routes::home; }
};

}  // namespace game
