/*
 * Trims an alert to its button limit, hands it to the overridable `present`, and posts the answer
 * to the frame queue instead of calling back from within `show`.
 */
#include "engine/native/Alerts.hpp"

#include "engine/base/Runtime.hpp"
#include "engine/time/Frames.hpp"

namespace engine {

void Alerts::show(Alert alert) {
    if (alert.buttons.size() > Alert::kMaxButtons) alert.buttons.resize(Alert::kMaxButtons);
    present(std::move(alert));
}

void Alerts::present(Alert alert) {
    finish(std::move(alert), {});
}

void Alerts::finish(Alert alert, AlertAnswer answer) {
    if (!alert.onAnswer) return;
    require<Frames>().post([onAnswer = std::move(alert.onAnswer), answer] { onAnswer(answer); });
}

}  // namespace engine
