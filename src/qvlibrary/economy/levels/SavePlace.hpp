#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Where a manager keeps its record: in a table of its own when that is named, else in the
/// settings.
struct SavePlace {
    std::optional<std::string> filename;
    std::string settingsKey;

    /// An empty record when none is stored.
    Json read() const;
    void write(const Json& record) const;
};

}  // namespace qv
