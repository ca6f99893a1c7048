/*
 * Owns the interactions by id and connects each to the manager's own notification bus. The
 * constructor registers those of `QVInteractionConfig`; from then on `notify` feeds their
 * criteria, and `perform` checks these before running the action.
 */
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"

#include "engine/base/Console.hpp"

namespace qv {

QVInteractionManager::QVInteractionManager() {
    for (const auto& [id, config] : require<QVInteractionConfig>().interactions) {
        addInteraction(id, config);
    }
}

bool QVInteractionManager::perform(const std::string& id, PromptParams params) {
    // Holding the pointer keeps the interaction alive through its action, even if a prompt
    // replaces it with `addInteraction`. An unknown id gives false, just like unmet criteria.
    const auto interaction = find(id);
    if (!interaction || !interaction->criteriaAreMet()) return false;
    interaction->performAction(std::move(params));
    return true;
}

void QVInteractionManager::reset(const std::string& id) {
    if (const auto interaction = find(id)) interaction->reset();
}

void QVInteractionManager::addInteraction(const std::string& id, InteractionConfig config) {
    const auto interaction = std::make_shared<QVInteraction>(id, std::move(config));
    interactions_[id] = interaction;
    interaction->init(notificationCenter);
}

Ref<QVInteraction> QVInteractionManager::find(const std::string& id) const {
    if (const auto found = interactions_.find(id); found != interactions_.end()) {
        return found->second;
    }
    printLine("QVInteractionManager :: WARNING :: no such interaction \"{}\".", id);
    return nullptr;
}

}  // namespace qv
