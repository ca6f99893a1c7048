#pragma once

#include "qvlibrary/services/feedback/QVContentScreening.hpp"

/// Asks the player what they think of the game: with the star vote or, when the remote table
/// "QVFeedbackConfig" says so, with the rating popup straight away.
namespace qv::QVContentFeedback {

struct Params {
    /// Of the star vote. The rating popup takes the style sheet that these stars would give it.
    QVContentScreening::Params vote;
    RateAlert rateAlert;  ///< For the rating popup, when it opens straight away.
};

/// What pushes it. Either popup goes by this module's path.
ContentConfig with(Params params = {});

}  // namespace qv::QVContentFeedback
