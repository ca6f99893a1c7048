/*
 * Looks a phoneme up by name in a short table, searched from the top, and throws if it is not
 * there.
 */
#include "bake/sound/Phonemes.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace bake::sound {
namespace {

// Each entry holds formants, voicing and aspiration, and what is left out is 0. So "p" has a mouth
// shape but no sound of its own, while "h" has breath but no shape.
constexpr std::pair<std::string_view, Phoneme> kPhonemes[] = {
    {"ah", {{730, 1150, 2480}, 1}},    // father
    {"eh", {{560, 1800, 2500}, 1}},    // bed
    {"ee", {{310, 2200, 2900}, 0.9}},  // see
    {"oh", {{510, 880, 2420}, 1}},     // go
    {"oo", {{330, 800, 2260}, 0.9}},   // too
    {"uh", {{620, 1220, 2450}, 1}},    // cup
    {"l", {{340, 1100, 2800}, 0.6}},
    {"m", {{250, 1000, 2200}, 0.55}},
    {"w", {{300, 620, 2200}, 0.6}},
    {"y", {{270, 2150, 3000}, 0.6}},
    {"p", {{300, 800, 2200}, 0}},  // the lips close
    {"f", {{400, 1150, 2100}, 0, 0.6}},
    {"h", {{}, 0, 1}},
    {"_", {}},  // a pause
};

}  // namespace

Phoneme phonemeNamed(std::string_view name) {
    for (const auto& [known, phoneme] : kPhonemes) {
        if (known == name) return phoneme;
    }
    throw std::runtime_error(fmt::format("unknown phoneme \"{}\"", name));
}

}  // namespace bake::sound
