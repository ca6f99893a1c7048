#pragma once

#include <vector>

#include "bake/sound/Harmony.hpp"
#include "bake/sound/Recipe.hpp"
#include "bake/sound/Statement.hpp"

namespace bake::sound {

/// What the tracks of one sound share: four beats to the bar, a tempo and the chords.
class Score {
public:
    /// `swing` is the part of an eighth note by which each off-beat comes late.
    Score(double tempo, double swing) : tempo_(tempo), swing_(swing) {}

    /// Adds the bars of a "chords" statement.
    void addChords(const Statement& statement);

    /// Turns the steps of a "track" statement into notes.
    Track readTrack(Statement& statement) const;

    /// Milliseconds from the start to a position counted in bars.
    double timeAt(double bars) const;

private:
    const Chord& chordAt(double bars) const;
    std::vector<int> keysOf(const std::string& step, double bars, int lowest) const;

    double tempo_;
    double swing_;
    std::vector<std::vector<Chord>> bars_;
};

}  // namespace bake::sound
