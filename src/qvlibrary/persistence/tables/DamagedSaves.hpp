#pragma once

#include <string>

/// What the player is told of saves that could not be read or cannot be kept: each once a run.
namespace qv::DamagedSaves {

/// The save could not be read, and its old content is kept under the other name.
void tellKeptAside(const std::string& save, const std::string& aside);

/// Nothing that changes in the save is kept, for the reason given.
void tellNotKept(const std::string& save, const std::string& why);

}  // namespace qv::DamagedSaves
