#pragma once

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

/// Feeds every criterion of its name with a value, or with null.
using InteractionSignal = Signal<Json>;

/// What the game and the prompts post with `interactions().notify`.
namespace InteractionSignals {

inline const InteractionSignal completedCasesCount{"completedCasesCount"};

// The player's answer to a request for a rating. Each carries true.
inline const InteractionSignal acceptedRating{"acceptedRating"};
inline const InteractionSignal acceptedFeedback{"acceptedFeedback"};
inline const InteractionSignal ratingAccepted{"ratingAccepted"};
inline const InteractionSignal refusedRating{"refusedRating"};
inline const InteractionSignal refusedFeedback{"refusedFeedback"};
inline const InteractionSignal ratingRefused{"ratingRefused"};
inline const InteractionSignal delayedRating{"delayedRating"};
inline const InteractionSignal cancelFeedback{"cancelFeedback"};
inline const InteractionSignal ratingDelayed{"ratingDelayed"};

// The player's answer to a request for a mail
inline const InteractionSignal acceptedMail{"acceptedMail"};
inline const InteractionSignal refusedMail{"refusedMail"};

// A prompt was shown. Each carries the wall time in seconds.
inline const InteractionSignal displayedRateDialogue{"displayedRateDialogue"};
inline const InteractionSignal displayedFeedbackContent{"displayedFeedbackContent"};
inline const InteractionSignal displayedContentRating{"displayedContentRating"};
inline const InteractionSignal displayedMailDialogue{"displayedMailDialogue"};

}  // namespace InteractionSignals

}  // namespace qv
