/*
 * Gives rating and feedback tests their button texts and records the interactions that reach the
 * manager. The listeners are added at launch, after the base fixture has set up the run, and they
 * fill one list in the order in which the signals arrive.
 */
#pragma once

#include "ServicesTest.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/services/rating/QVRatingConfig.hpp"

namespace qv {

/// A rating configuration, and an ear on the interactions.
class RatingFixture : public ServicesTest {
protected:
    void onLaunch() override {
        ServicesTest::onLaunch();
        Runtime::current().provide<QVRatingConfig>(rating);
        using namespace InteractionSignals;
        for (const auto& signal : {acceptedRating, refusedRating, refusedFeedback, delayedRating,
                                   displayedFeedbackContent}) {
            interactions().notificationCenter.add(
                signal, [this, name = signal.path().front()] { heard_.push_back(name); });
        }
    }

    // Empties the list too, so each check sees what was heard since the last one.
    std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

    // Tests change this member and then relaunch, since it is provided at launch.
    QVRatingConfig rating{.texts = {.message = "Rate us",
                                    .rateButton = "Yes",
                                    .rateLaterButton = "Not now",
                                    .rateCancelButton = "Never"}};

private:
    std::vector<std::string> heard_;
};

}  // namespace qv
