/*
 * Turns a `Config` into a native alert and routes the answer to one `Choice`. `show` translates
 * the texts and lines up the buttons with `config.actions`, and `run` then either opens a prompt
 * by path or calls the action.
 */
#include "qvlibrary/analytics/feedback/QVFeedbackDialogue.hpp"

#include "engine/native/Alerts.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"

namespace qv::QVFeedbackDialogue {
namespace {

void run(const Choice& choice) {
    if (const auto* path = std::get_if<std::string>(&choice.config)) {
        openPrompt(*path, {.values = choice.params});
    } else {
        callIfSet(std::get<Action>(choice.config));
    }
}

}  // namespace

void show(const Config& config) {
    Alert alert{.title = i18n().t(config.title),
                .message = i18n().t(config.message, config.messageOptions)};
    for (const auto& action : config.actions) {
        alert.buttons.push_back(i18n().t(action.buttonLabel));
    }
    // The config is captured by copy, as the answer can come after `show` has returned. Buttons
    // count from 1, so button 2 runs `actions[1]`.
    alert.onAnswer = [config](AlertAnswer answer) {
        const auto button = static_cast<std::size_t>(answer.button);
        const bool chosen = answer.clicked() && button <= config.actions.size();
        run(chosen ? config.actions[button - 1] : config.cancel);
    };
    require<Alerts>().show(std::move(alert));
}

}  // namespace qv::QVFeedbackDialogue
