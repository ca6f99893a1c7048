#pragma once

#include <array>
#include <string_view>

namespace bake::sound {

/// The shape of a man's mouth for one sound of speech.
struct Phoneme {
    std::array<double, 3> formants{};  ///< All 0 where it borrows those of a neighbour.
    double voicing = 0;
    double aspiration = 0;
};

/// Throws for a name that is not in the table.
Phoneme phonemeNamed(std::string_view name);

}  // namespace bake::sound
