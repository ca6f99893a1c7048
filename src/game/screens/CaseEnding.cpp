/*
 * Closes the current case and builds the screen that tells its outcome. The case is removed and
 * its coins are paid before `grantExperience` runs, so the returned screen has nothing left to
 * pay, but the caller must still go to it.
 */
#include "game/screens/CaseEnding.hpp"

#include "game/config/QVCreditsConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/ModelTags.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/model/WorkoutMemory.hpp"
#include "game/screens/Routes.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace game {
namespace {

CaseOutcomeParams grantExperience(const Ref<Case>& client, bool isSuccessful) {
    auto& levels = require<PlayerLevelManager>();
    // A failed client gives a part of the goal's experience: at a multiplier of 0.5, a goal of 50
    // would bring 25.
    const double share = isSuccessful ? 1 : ModelTags::failExperienceMultiplier();
    // The level and the bar's figures are read before the experience is added, so that the outcome
    // can show the bar rising from its old state.
    CaseOutcomeParams outcome{.client = client,
                              .previousLevel = levels.getLevel(),
                              .previousExperience = levels.getExperienceDelta(),
                              .experienceDeltaToLevelUp = levels.getExperienceDeltaToLevelUp(),
                              .earnedExperience = client->goal().experience * share};
    levels.increaseExperience(outcome.earnedExperience);
    // Several levels gained at once send one event, with the last level as its value.
    if (levels.getLevel() > outcome.previousLevel) {
        analytics().sendEventHit("Game Event", "Level Up", {}, levels.getLevel());
    }
    return outcome;
}

}  // namespace

ContentConfig endCurrentCase(bool isSuccessful, const std::string& analyticsAction) {
    auto& cases = require<CaseManager>();
    // Holding the reference keeps the client alive after its removal, as its diet, reward and goal
    // are read further down.
    const Ref<Case> client = cases.getCurrentCase();
    ensure(client, "ERROR : endCurrentCase : there is no current case!");

    WorkoutMemory(*client).reset();
    cases.removeCurrentCase(isSuccessful);
    analytics().sendEventHit(isSuccessful ? "Case Succeded" : "Case Failed", analyticsAction,
                             "Diet: " + client->diet().name);

    // A client who has failed pays all the same.
    require<QVCredits>().addCredits(kCreditSoftCurrency, client->goal().reward);
    const auto& route = isSuccessful ? routes::caseSuccess : routes::caseFail;
    return route.with(grantExperience(client, isSuccessful));
}

}  // namespace game
