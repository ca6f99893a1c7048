#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

class QVInteraction;

/// One thing that must hold before a prompt is shown. It is fed by the signal of its name, under
/// which it keeps what it remembers in the interaction's `data`.
struct Criterion {
    using Update = std::function<void(Json& data, const std::string& name, const Json& posted)>;
    using Condition =
        std::function<bool(const Json& data, const std::string& name, const Json& target)>;
    using Reset = std::function<void(Json& data, const std::string& name)>;

    Json target;
    Update update;
    Condition condition;  ///< Without one, the criterion always holds.
    Reset reset;
};

struct InteractionAction {
    std::string config;  ///< The module path of a `Prompt`.
    Json params;         ///< Defaults for the caller's values.
};

/// A rule for when a prompt may be shown.
struct InteractionConfig {
    std::map<std::string, Criterion> criteria;
    std::optional<InteractionAction> action;
    std::function<void(QVInteraction&)> beforeAction;
    std::function<void(QVInteraction&)> afterAction;
};

/// By the interaction's id.
using InteractionConfigs = std::map<std::string, InteractionConfig>;

struct QVInteractionConfig {
    InteractionConfigs interactions;
};

}  // namespace qv
