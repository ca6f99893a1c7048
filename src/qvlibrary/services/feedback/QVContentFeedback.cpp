/*
 * Chooses one of two popups by the remote table and gives back a config that builds it. The
 * caller's params are moved into the chosen popup, so the star vote leaves rateAlert unused, and
 * the rating popup takes only that and the stars.
 */
#include "qvlibrary/services/feedback/QVContentFeedback.hpp"

#include "qvlibrary/analytics/interactions/Prompt.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace qv::QVContentFeedback {
namespace {

/// The remote table, as it was when the first popup opened.
struct QVFeedbackConfig {
    QVFeedbackConfig() {
        if (const auto table = tags().getTableWithoutDefault("QVFeedbackConfig")) {
            targetIsRating = asText(field(*table, "targetContent")) == "QVContentRating";
            disableCustomStylesheet = asBool(field(*table, "disableCustomStylesheet")) == true;
        }
    }

    bool targetIsRating = false;  ///< Any other target gives the star vote.
    bool disableCustomStylesheet = false;
};

ContentConfig targetOf(Params params) {
    const auto& remote = require<QVFeedbackConfig>();
    if (!remote.targetIsRating) {
        if (remote.disableCustomStylesheet) params.vote.stylesheet = {};
        return QVContentScreening::with(std::move(params.vote));
    }
    QVContentRating::Params rating{.rateAlert = std::move(params.rateAlert)};
    // The rating popup has another kind of style sheet, so one is derived from the stars. Without
    // stars, or with custom sheets disabled, its sheet stays at the default.
    if (!remote.disableCustomStylesheet && params.vote.stars) {
        rating.stylesheet = ratingStylesheetOf(*params.vote.stars);
    }
    return QVContentRating::with(std::move(rating));
}

}  // namespace

ContentConfig with(Params params) {
    // Only the target's build function is taken; the path that came with it is dropped.
    return {configQV().libPath + kFeedbackContentPath, targetOf(std::move(params)).build};
}

}  // namespace qv::QVContentFeedback
