#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace engine {

/// The hosts, keys and ids of this installation: "settings.json" of the resources, with whatever
/// the host has laid over it.
class AppSettings {
public:
    explicit AppSettings(Json values) : values_(std::move(values)) {}

    /// The value at a dotted path such as "hosts.ads"; null when there is none.
    const Json& at(std::string_view path) const;

    /// The text at a dotted path; empty when there is none.
    std::string text(std::string_view path) const { return asText(at(path)).value_or(""); }

private:
    Json values_;
};

}  // namespace engine
