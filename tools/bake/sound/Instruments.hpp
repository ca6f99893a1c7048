#pragma once

#include <optional>
#include <string_view>

namespace bake::sound {

/// A General MIDI preset of the sound font.
struct Instrument {
    int bank = 0;
    int program = 0;
    std::optional<int> drumKey;  ///< Which drum of a kit it is.
};

/// Throws for a name that is not in the table.
Instrument instrumentNamed(std::string_view name);

}  // namespace bake::sound
