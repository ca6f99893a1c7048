#pragma once

#include <string_view>
#include <vector>

namespace bake::sound {

/// The MIDI key of a note such as "c4" (60), "f#5" or "bb3". Throws for anything else.
int keyNamed(std::string_view name);

/// A chord symbol such as "F", "F#m" or "Bbmaj7".
class Chord {
public:
    explicit Chord(std::string_view symbol);

    /// All its notes, rising, within the octave that starts at `lowest`.
    std::vector<int> voicing(int lowest) const;

    /// Its root (1), third (3), fifth (5) or octave (8), over the first root from `lowest` up.
    int degree(char digit, int lowest) const;

private:
    int root_ = 0;
    std::vector<int> intervals_;
};

}  // namespace bake::sound
