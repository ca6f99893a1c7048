#pragma once

#include "qvlibrary/analytics/interactions/Prompt.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionConfig.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {

/// One rule, with what its criteria remember.
class QVInteraction {
public:
    QVInteraction(std::string id, InteractionConfig config);
    QVInteraction(const QVInteraction&) = delete;
    QVInteraction& operator=(const QVInteraction&) = delete;

    /// Feeds each criterion with the signal of its name.
    void init(QVNotification& notificationCenter);

    bool criteriaAreMet() const;

    /// Opens the prompt. That records nothing: the prompt posts its own signals.
    void performAction(PromptParams params = {});

    /// Clears the criteria that have a `reset`.
    void reset();

    const std::string& id() const { return id_; }
    const InteractionConfig& config() const { return config_; }
    Json& usageData() { return usageData_; }

private:
    std::string id_;
    InteractionConfig config_;
    Json& usageData_;
    Connections listeners_;
};

}  // namespace qv
