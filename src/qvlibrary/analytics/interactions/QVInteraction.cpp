/*
 * Runs one rule: posted signals update the usage data, the conditions read it, and the action
 * opens a prompt. The usage data belongs to `QVInteractionUsageData` and is held here by
 * reference, so an interaction created later under the same id continues with it. `init` must be
 * called before any signal can reach the criteria.
 */
#include "qvlibrary/analytics/interactions/QVInteraction.hpp"

#include <algorithm>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/analytics/interactions/InteractionSignals.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionUsageData.hpp"
#include "qvlibrary/core/tables/QVTable.hpp"

namespace qv {

QVInteraction::QVInteraction(std::string id, InteractionConfig config)
    : id_(std::move(id)),
      config_(std::move(config)),
      usageData_(require<QVInteractionUsageData>().dataOf(id_)) {}

void QVInteraction::init(QVNotification& notificationCenter) {
    for (const auto& entry : config_.criteria) {
        // The listener keeps `this` and a reference into `config_.criteria`, so the object must
        // stay in place and that map must not lose entries.
        listeners_ += notificationCenter.listen(
            InteractionSignal(entry.first), [this, &entry](const Json& posted) {
                const auto& [name, criterion] = entry;
                callIfSet(criterion.update, usageData_, name, posted);
            });
    }
}

bool QVInteraction::criteriaAreMet() const {
    return std::ranges::all_of(config_.criteria, [this](const auto& entry) {
        const auto& [name, criterion] = entry;
        return !criterion.condition || criterion.condition(usageData_, name, criterion.target);
    });
}

void QVInteraction::performAction(PromptParams params) {
    if (!config_.action) return;
    callIfSet(config_.beforeAction, *this);
    // Null becomes an object so that the defaults have somewhere to go.
    if (params.values.is_null()) params.values = Json::object();
    table::insertDefaultKeys(params.values, asRecord(config_.action->params));
    openPrompt(config_.action->config, params);
    callIfSet(config_.afterAction, *this);
}

void QVInteraction::reset() {
    for (const auto& [name, criterion] : config_.criteria) {
        callIfSet(criterion.reset, usageData_, name);
    }
}

}  // namespace qv
