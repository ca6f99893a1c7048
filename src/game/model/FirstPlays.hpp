#pragma once

namespace game {

/// Holds {"firstPlays": {...}}: by how-to key, whether that how-to has yet to open by itself.
inline constexpr char kFirstPlaysFile[] = "MinigameSavedData.json";

/// Marks every workout as not played yet, unless the file can be read.
void seedFirstPlays();

}  // namespace game
