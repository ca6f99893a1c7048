#pragma once

#include <string>

/// What the player is told of saves that could not be read: each once a run. Saves that cannot be
/// kept are told of by `UnsavedProgress`.
namespace qv::DamagedSaves {

/// The save could not be read, and its old content is kept under the other name.
void tellKeptAside(const std::string& save, const std::string& aside);

}  // namespace qv::DamagedSaves
