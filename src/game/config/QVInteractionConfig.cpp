/*
 * Defines when the player is asked for feedback or for a new rating, and what is then opened. Each
 * interaction pairs named criteria with an action whose config path starts at the library path, so
 * `configQV()` must be ready first. A criterion is plain data plus two functions: one updates the
 * stored value, the other compares it with the target. The small builders below fix those
 * combinations, and both interactions share them.
 */
#include "game/config/QVInteractionConfig.hpp"

#include "qvlibrary/analytics/interactions/Prompt.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionCommonActions.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace game {
namespace {

using namespace QVInteractionCommonActions;

bool hasRemainder(const Json& data, const std::string& name, const Json& target) {
    // A count not stored yet reads as 0. The target must hold both keys, as `at` throws on a
    // missing one, and `mod` must not be 0.
    const int count = asInt(field(data, name)).value_or(0);
    return count % target.at("mod").get<int>() == target.at("remainder").get<int>();
}

// With (2, 3) the condition holds at counts 2, 5 and 8; with (1, 2) it holds at 1, 3 and 5. A
// remainder of 0 would also match a count of 0, before anything was completed.
Criterion countLeaves(int remainder, int mod) {
    return {.target = {{"mod", mod}, {"remainder", remainder}},
            .update = update::incremental,
            .condition = hasRemainder};
}

// The target is false, so the criterion stops holding once the flag is set, whatever the version.
Criterion never() {
    return {.target = false, .update = update::flag, .condition = condition::flag};
}

// Unlike `never`, this is tied to the version, so a refusal counts only against the version it was
// made on.
Criterion notOnThisVersion() {
    return {.target = false,
            .update = update::flagVersion,
            .condition = condition::flagOnCurrentVersion};
}

Criterion onlyOnEarlierVersion() {
    return {.target = false, .update = update::flagVersion, .condition = condition::flagVersion};
}

// The target of 1 is in days, the unit of the condition it is paired with.
Criterion notForADay() {
    return {.target = 1, .update = update::value, .condition = condition::timeDiffInDays};
}

InteractionConfig feedback() {
    return {.criteria = {{"completedCasesCount", countLeaves(2, 3)},
                         {"acceptedRating", never()},
                         {"refusedRating", notOnThisVersion()},
                         {"acceptedMail", notOnThisVersion()},
                         {"refusedMail", notOnThisVersion()},
                         {"displayedFeedbackContent", notForADay()}},
            .action = InteractionAction{.config = configQV().libPath + kFeedbackContentPath}};
}

// Here `acceptedRating` is what lets the dialogue in, while in `feedback` the same name keeps the
// screen away.
InteractionConfig rateOnUpdate() {
    const Json rateAlert = {{"title", "Rate for more Updates!"},
                            {"message", "Rate us so we can keep updates coming! Thanks!"},
                            {"rateButton", "Lets do it!"},
                            {"rateCancelButton", "No, Thanks."},
                            {"rateLaterButton", "Not now."}};
    const Json errorAlert = {{"title", "Rate Alert"},
                             {"message", "Rate is unavailable at the moment."},
                             {"button", "Close"}};
    return {.criteria = {{"acceptedRating", onlyOnEarlierVersion()},
                         {"refusedRating", notOnThisVersion()},
                         {"completedCasesCount", countLeaves(1, 2)},
                         {"displayedRateDialogue", notForADay()}},
            .action = InteractionAction{
                .config = configQV().libPath + kRateDialoguePath,
                .params = {{"rateAlert", rateAlert}, {"errorAlert", errorAlert}}}};
}

}  // namespace

QVInteractionConfig interactionConfig() {
    return {{{kFeedbackInteraction, feedback()}, {kRateOnUpdateInteraction, rateOnUpdate()}}};
}

}  // namespace game
