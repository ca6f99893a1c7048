#pragma once

#include "game/screens/CaseOutcome/CaseOutcomeScreen.hpp"

namespace game {

/// The client cheers in a shower of confetti. It leads to the history, with the client's
/// before-and-after picture open.
class ContentCaseSuccess : public CaseOutcomeScreen {
public:
    ContentCaseSuccess(QVContentStack& stack, const CaseOutcomeParams& params);

private:
    void onMessageEvent(const std::string& name) override;
    ContentConfig nextScreen() const override;
};

}  // namespace game
