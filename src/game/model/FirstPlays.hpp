#pragma once

#include <string>

namespace game {

/// Holds {"firstPlays": {...}}: by how-to key, whether that how-to has yet to open by itself.
inline constexpr char kFirstPlaysFile[] = "MinigameSavedData.json";

/// Marks every workout as not played yet, unless the file can be read.
void seedFirstPlays();

/// Whether that how-to has yet to open by itself, which it then never has again. A missing or
/// damaged file, or one without the key, says no and is left as it is.
bool takeFirstPlay(const std::string& howToKey);

}  // namespace game
