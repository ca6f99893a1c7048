#pragma once

#include <filesystem>

#include "bake/sound/Samples.hpp"

namespace bake::sound {

/// Writes Ogg Vorbis. The same sound always gives the same bytes.
void writeOgg(const std::filesystem::path& file, const Stereo& sound);

/// Decodes what `writeOgg` wrote.
Stereo readOgg(const std::filesystem::path& file);

}  // namespace bake::sound
