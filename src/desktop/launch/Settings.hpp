#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/AppSettings.hpp"

namespace desktop {

/// The shipped settings, with those of the file laid over them key by key; a null there takes a
/// key away. Throws when either cannot be read or is no JSON object.
engine::AppSettings loadSettings(const std::optional<std::filesystem::path>& file);

}  // namespace desktop
