#pragma once

#include "qvlibrary/analytics/interactions/QVInteractionConfig.hpp"

/// Builds interactions from tags, in which the operations of a criterion are given by name.
namespace qv::QVInteractionGTMParser {

struct NamedActions {
    std::map<std::string, Criterion::Update> update;
    std::map<std::string, Criterion::Condition> condition;
};

struct Params {
    /// By the interaction's id: its record or, with anything else, the table tag of that key.
    std::map<std::string, Json> gtmMacros;

    /// The game's own operations, which come before the common ones.
    NamedActions actions;
};

/// A name that is no operation leaves the criterion without one.
InteractionConfigs newInteractionsConfig(const Params& params);

}  // namespace qv::QVInteractionGTMParser
