/*
 * Fills the shared outcome popup with the failure story, a single reward and a button.
 */
#include "game/screens/ContentCaseFail/ContentCaseFailPopup.hpp"

#include "game/model/Case.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/RewardPlate.hpp"

namespace game {

ContentCaseFailPopup::ContentCaseFailPopup(QVContentStack& stack,
                                           const CaseOutcomePopupParams& params)
    : CaseOutcomePopup(stack, params,
                       {.title = "Failed!",
                        .dimTime = 300ms,
                        .openSound = sounds::CaseFailedPopup,
                        .closeSound = sounds::Button}) {
    const Story& story = params.outcome.client->story();
    addStory(story.failText, story.failImage);
    // The experience comes from the outcome, not from the client's goal as in the success popup,
    // and there is no plate for coins.
    addRewards({newRewardPlate(general::image::starIcon, params.outcome.earnedExperience)});
    addNextButton(general::button::No, "SORRY!");
}

}  // namespace game
