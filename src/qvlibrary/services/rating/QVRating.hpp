#pragma once

#include <optional>
#include <string>

#include "qvlibrary/services/rating/QVRatingConfig.hpp"

namespace qv {

class QVContentStack;

/// Opens the feedback screen when a condition of the `QVRatingConfig` holds, until the player has
/// rated or refused. A newer version of the game asks anew.
class QVRating {
public:
    QVRating();

    /// Sets the event to the value or, without one, counts it; then as `checkConditionsAndDisplay`.
    std::optional<std::string> logEvent(const std::string& name, const Json& value = nullptr);

    /// Gives the name of the condition that opened the feedback screen.
    std::optional<std::string> checkConditionsAndDisplay();
    void displayFeedbackAlert() const;

    /// Opens the store's page, which counts as rated.
    void rate();
    bool didRate() const;
    void cancelRate();

    // What these change waits for the next save of the settings.
    void reset();
    void resetEvent(const std::string& name);
    void resetDaysEvent();

    QVContentStack& contentStack() const { return *contentStack_; }

private:
    void listen();
    void mark(const std::string& outcome);
    std::optional<std::string> conditionThatHolds() const;

    const QVRatingConfig& config_;
    Ref<QVContentStack> contentStack_;
    Connections listeners_;
};

}  // namespace qv
