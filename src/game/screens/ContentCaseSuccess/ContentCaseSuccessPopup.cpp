/*
 * Fills the shared outcome popup with the success story, the rewards and a button. Both rewards
 * are read from the client's goal.
 */
#include "game/screens/ContentCaseSuccess/ContentCaseSuccessPopup.hpp"

#include "game/model/Case.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/RewardPlate.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"

namespace game {

ContentCaseSuccessPopup::ContentCaseSuccessPopup(QVContentStack& stack,
                                                 const CaseOutcomePopupParams& params)
    : CaseOutcomePopup(stack, params,
                       {.title = "Success!",
                        .titleScale = 1.3,
                        .dimTime = 600ms,
                        .openSound = sounds::CaseSuccessPopup,
                        .closeSound = sounds::MenuIn}) {
    const Case& client = *params.outcome.client;
    addStory(client.story().successText, client.story().successImage);
    addRewards({newRewardPlate(general::image::coinIcon, client.goal().reward),
                newRewardPlate(general::image::starIcon, client.goal().experience)});
    // No label is passed here, unlike in the failure popup.
    addNextButton(general::button::Next);
}

// Hooked to the moment of the opening sound, so the interaction manager hears of the completed
// case as the popup appears and not when the player moves on.
void ContentCaseSuccessPopup::onOpenSound() {
    interactions().notify(InteractionSignals::completedCasesCount);
}

}  // namespace game
