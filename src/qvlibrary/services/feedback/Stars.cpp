/*
 * Makes the actions that a star can lead to, runs them, and builds the lists of stars. An action
 * is either a function to call or a content to push, and `StarActions::run` tells the two apart.
 * The default lists come from `fiveStars`; `withRemoteStars` lays a remote list over a local one
 * and turns the names of actions into actions through `actionNamed`.
 */
#include "qvlibrary/services/feedback/Stars.hpp"

#include <fmt/format.h>

#include "qvlibrary/analytics/feedback/QVFeedbackDialogue.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/services/rating/QVRate.hpp"

namespace qv {
namespace {

constexpr int kStarCount = 5;
constexpr int kLeastStarsToRate = 4;

// Confirming and cancelling both run `afterwards`, so either answer to the thanks leads on to it.
Action thanksThen(const Action& afterwards) {
    return [afterwards] {
        QVFeedbackDialogue::show(
            {.title = "QVFeedback Default Thanks Dialogue Title",
             .message = "QVFeedback Default Thanks Dialogue Message",
             .messageOptions = {.values = {{"appName", i18n().t(buildSettings().appName)}}},
             .actions = {{"QVFeedback Default Thanks Dialogue Confirm", afterwards}},
             .cancel = {.config = afterwards}});
    };
}

Stars fiveStars(const StarAction& thanks) {
    Stars stars;
    for (int number = 1; number <= kStarCount; ++number) {
        stars.push_back({fmt::format("QVFeedback Star{} Label", number),
                         number < kLeastStarsToRate ? thanks : StarActions::rateAction()});
    }
    return stars;
}

// Any name but the two below, or a value that is no text, means `directRate`. The rating popup
// takes its sheet from the local stars, since a remote entry is read only for its label and
// action.
StarAction actionNamed(const Json& name, const Stars& local) {
    if (asText(name) == "rateAction") return StarActions::rateAction(ratingStylesheetOf(local));
    if (asText(name) == "thankAction") return StarActions::thankAction();
    return StarActions::directRate();
}

}  // namespace

StarAction StarActions::rateAction(StylesheetChoice<QVContentRatingStylesheet> stylesheet) {
    return PushAction{QVContentRating::Params{.stylesheet = std::move(stylesheet)}};
}

StarAction StarActions::thankAction() {
    return thanksThen(QVRate::notifyRefuseRate);
}

StarAction StarActions::directRate() {
    return Action(QVRate::rateAndNotify);
}

void StarActions::run(const StarAction& action, QVContentStack& ownStack) {
    const auto* push = std::get_if<PushAction>(&action);
    if (!push) return callIfSet(std::get<Action>(action));

    const auto* rating = std::get_if<QVContentRating::Params>(&push->config);
    // Locked once and held until the push is done; a stack that is gone, or was never given, falls
    // back to `ownStack`.
    const auto named = push->contentStack.lock();
    (named ? *named : ownStack)
        .pushContentAndStart(rating ? QVContentRating::with(*rating)
                                    : std::get<ContentConfig>(push->config));
}

StylesheetChoice<QVContentRatingStylesheet> ratingStylesheetOf(const Stars& stars) {
    for (const Star& star : stars) {
        const auto* push = std::get_if<PushAction>(&star.action);
        const auto* rating = push ? std::get_if<QVContentRating::Params>(&push->config) : nullptr;
        // A rating action without a sheet is passed over, so that a later star's sheet can still
        // be found.
        if (rating && rating->stylesheet) return rating->stylesheet;
    }
    return {};
}

Stars withRemoteStars(const Stars& local, const Json& starsConfig) {
    // Only an array replaces the stars; an empty one gives no stars at all.
    if (!starsConfig.is_array()) return local;
    Stars stars;
    const Json& entries = starsConfig;
    for (std::size_t place = 0; place < entries.size(); ++place) {
        // The remote list sets the number of stars: an entry beyond the local ones without an
        // action is a star whose vote only closes the popup.
        const Json& action = field(entries[place], "action");
        // With five local stars, a list of three keeps the first three as its base, and the sixth
        // entry of a longer list starts from an empty `Star`.
        Star star = place < local.size() ? local[place] : Star{};
        star.label = asText(field(entries[place], "label")).value_or(star.label);
        if (!action.is_null()) star.action = actionNamed(action, local);
        stars.push_back(std::move(star));
    }
    return stars;
}

Stars QVContentFeedbackDefaultData() {
    return fiveStars(
        thanksThen([] { interactions().notify(InteractionSignals::refusedFeedback); }));
}

Stars QVContentScreeningDefaultData() {
    return fiveStars(StarActions::thankAction());
}

}  // namespace qv
