#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/analytics/interactions/Prompt.hpp"
#include "qvlibrary/core/i18n/TextOptions.hpp"

/// An alert whose buttons each run an action. Every text is translated.
namespace qv::QVFeedbackDialogue {

struct Choice {
    std::string buttonLabel;

    /// A callback, which may be empty and may outlive the caller, or the module path of a `Prompt`.
    std::variant<Action, std::string> config;

    Json params;  ///< The prompt's values.
};

struct Config {
    std::string title;
    std::string message;
    TextOptions messageOptions;
    std::vector<Choice> actions;
    Choice cancel;  ///< Runs when the alert is dismissed.
};

void show(const Config& config);

}  // namespace qv::QVFeedbackDialogue
