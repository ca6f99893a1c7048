#pragma once

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/analytics/interactions/InteractionSignals.hpp"
#include "qvlibrary/analytics/interactions/QVInteraction.hpp"

namespace qv {

/// Decides when the player may be asked for feedback or a rating, by the game's
/// `QVInteractionConfig`.
///
///     interactions().notify(InteractionSignals::completedCasesCount);
///     interactions().perform("feedbackInteraction", {.contentStack = &stack});
class QVInteractionManager {
public:
    QVInteractionManager();

    /// Performs the interaction's action if its criteria are met, and says whether they were.
    bool perform(const std::string& id, PromptParams params = {});

    void reset(const std::string& id);

    /// Replaces an earlier one of that id, whose usage data it takes over.
    void addInteraction(const std::string& id, InteractionConfig config);

    void notify(const InteractionSignal& signal, const Json& value = nullptr) {
        notificationCenter.notify(signal, value);
    }

    /// A bus of its own, which feeds the criteria.
    QVNotification notificationCenter;

private:
    Ref<QVInteraction> find(const std::string& id) const;

    std::map<std::string, Ref<QVInteraction>> interactions_;
};

inline QVInteractionManager& interactions() {
    return require<QVInteractionManager>();
}

}  // namespace qv
