/*
 * Sets up the shared outcome screen for a failed case: its animation, its sound and the popup that
 * follows after 700 ms.
 */
#include "game/screens/ContentCaseFail/ContentCaseFail.hpp"

#include "game/config/QVAudioConfig.hpp"

namespace game {

ContentCaseFail::ContentCaseFail(QVContentStack& stack, const CaseOutcomeParams& params)
    : CaseOutcomeScreen(stack, params,
                        {.isSuccessful = false,
                         .messageAnimation = "fail",
                         .sound = sounds::CaseFailed,
                         .popupDelay = 700ms,
                         .popup = routes::caseFailPopup}) {}

}  // namespace game
