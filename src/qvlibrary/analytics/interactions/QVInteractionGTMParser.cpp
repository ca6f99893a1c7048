/*
 * Translates tag records into `InteractionConfigs`, replacing the operation names in them with
 * functions. `newInteractionsConfig` joins the game's operations with the common ones, then parses
 * each record, taken directly from the parameters or copied from the table tag named by the
 * interaction's id. Tags are read during that call, not when an interaction is performed.
 */
#include "qvlibrary/analytics/interactions/QVInteractionGTMParser.hpp"

#include "qvlibrary/analytics/interactions/QVInteractionCommonActions.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"

namespace qv::QVInteractionGTMParser {
namespace {

NamedActions commonActions() {
    using namespace QVInteractionCommonActions;
    return {.update = {{"incremental", update::incremental},
                       {"flag", update::flag},
                       {"flagVersion", update::flagVersion},
                       {"value", update::value},
                       {"timestamp", update::timestamp}},
            .condition = {{"greater", condition::greater},
                          {"equals", condition::equals},
                          {"timeDiffInDays", condition::timeDiffInDays},
                          {"timeDiffInSeconds", condition::timeDiffInSeconds},
                          {"flag", condition::flag},
                          {"flagVersion", condition::flagVersion},
                          {"flagOnCurrentVersion", condition::flagOnCurrentVersion},
                          {"multiple", condition::multiple},
                          {"versionUpdate", condition::versionUpdate}}};
}

template <class Operation>
Operation named(const std::map<std::string, Operation>& operations, const Json& name) {
    const auto found = operations.find(asText(name).value_or(""));
    // An empty function is valid in a `Criterion`: without an update its signal changes nothing,
    // and without a condition it always holds.
    return found == operations.end() ? Operation() : found->second;
}

InteractionConfig parse(const Json& record, const NamedActions& actions) {
    InteractionConfig config;
    for (const auto& [name, criterion] : asRecord(field(record, "criteria")).items()) {
        // No `reset` is set here, so resetting an interaction built from a tag leaves its usage
        // data as it was.
        config.criteria[name] = {
            .target = field(criterion, "target"),
            .update = named(actions.update, field(criterion, "update")),
            .condition = named(actions.condition, field(criterion, "condition"))};
    }
    const Json& action = field(record, "action");
    // Without a path the config has no action, and `performAction` then returns before running any
    // hook.
    if (const auto path = asText(field(action, "config"))) {
        config.action = InteractionAction{.config = *path, .params = field(action, "params")};
    }
    return config;
}

Json copyOfTag(const std::string& key) {
    auto view = tags().getTable(key).proxy();
    return generalTableCopy(view);
}

}  // namespace

InteractionConfigs newInteractionsConfig(const Params& params) {
    NamedActions actions = params.actions;
    auto common = commonActions();
    // `merge` moves over only the names that are still free, so a game's own "flag" stays and the
    // common one is left behind in `common`.
    actions.update.merge(common.update);
    actions.condition.merge(common.condition);

    InteractionConfigs configs;
    for (const auto& [id, macro] : params.gtmMacros) {
        configs[id] = parse(macro.is_structured() ? macro : copyOfTag(id), actions);
    }
    return configs;
}

}  // namespace qv::QVInteractionGTMParser
