#pragma once

#include <vector>

#include "qvlibrary/services/feedback/QVContentRating.hpp"

namespace qv {

/// Pushes and starts the rating popup, or any other content.
struct PushAction {
    std::variant<QVContentRating::Params, ContentConfig> config;
    std::weak_ptr<QVContentStack> contentStack;  ///< The star vote's own when there is none.
};

/// What a vote leads to, once the star vote has closed.
using StarAction = std::variant<Action, PushAction>;

struct Star {
    std::string label;  ///< A localisation key; its text shows while the star is chosen.
    StarAction action;
};

using Stars = std::vector<Star>;

namespace StarActions {

/// Opens the rating popup.
StarAction rateAction(StylesheetChoice<QVContentRatingStylesheet> stylesheet = {});

/// Thanks the player in an alert, which counts as a refusal to rate.
StarAction thankAction();

/// Opens the store's page at once.
StarAction directRate();

void run(const StarAction& action, QVContentStack& ownStack);

}  // namespace StarActions

/// The style sheet of the first star that opens the rating popup with one.
StylesheetChoice<QVContentRatingStylesheet> ratingStylesheetOf(const Stars& stars);

/// The stars that a remote list asks for, when there is one, as many as it gives. What an entry
/// lacks comes from the local star in its place, and one that is left without an action is skipped.
Stars withRemoteStars(const Stars& local, const Json& starsConfig);

/// Five stars: up to three thank the player and refuse only the feedback, the others go on to the
/// rating popup.
Stars QVContentFeedbackDefaultData();

/// The same, but the thanks are `thankAction`.
Stars QVContentScreeningDefaultData();

}  // namespace qv
