#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.hpp"

namespace desktop {

/// Where a stand-in keeps what the real service would remember. A failure is recorded as a fault,
/// and the file then counts as missing; one to read is also told to the player, once a run.
struct CacheFile {
    std::string_view name;

    std::optional<std::string> read() const;
    void write(std::string_view bytes) const;

    /// Null when the file is missing or is not JSON.
    engine::Json readJson() const;
    void writeJson(const engine::Json& value) const { write(engine::toJsonText(value)); }
};

}  // namespace desktop
