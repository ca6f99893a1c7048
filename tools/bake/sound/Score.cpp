/*
 * Turns written chords and steps into notes with times in milliseconds. Chords are stored bar by
 * bar, and a track looks them up by its position in bars, so the chords must be added before a
 * track that refers to them is read. Positions stay in bars until `timeAt` applies tempo and
 * swing.
 */
#include "bake/sound/Score.hpp"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace bake::sound {
namespace {

constexpr int kBeatsPerBar = 4;

/// The steps of a track without its bar lines, which must stand where bars end.
std::vector<std::string> stepsOf(const Statement& statement, std::size_t stepsPerBar) {
    std::vector<std::string> steps;
    for (const std::string& word : statement.body()) {
        if (word != "|") {
            steps.push_back(word);
        } else if (steps.size() % stepsPerBar != 0) {
            throw std::runtime_error(fmt::format("a bar line stands after {} steps, with {} a bar",
                                                 steps.size(), stepsPerBar));
        }
    }
    // `readTrack` takes remainders by the number of steps, which must not be zero.
    if (steps.empty()) throw std::runtime_error("the track has no steps");
    return steps;
}

/// Takes the mark of an accent or of a ghost note off a step.
int takeVelocity(std::string& step) {
    if (!step.ends_with('!') && !step.ends_with('?')) return 92;
    const bool accented = step.ends_with('!');
    step.pop_back();
    return accented ? 110 : 66;
}

// Counts a step and the "-" steps after it: in "c4 - - e4" the first step holds for 3. It stops at
// the end of the pattern and does not wrap round.
std::size_t stepsHeld(const std::vector<std::string>& steps, std::size_t index) {
    std::size_t count = 1;
    while (index + count < steps.size() && steps[index + count] == "-") {
        ++count;
    }
    return count;
}

}  // namespace

void Score::addChords(const Statement& statement) {
    std::vector<Chord> bar;
    for (const std::string& word : statement.body()) {
        if (word != "|") {
            bar.emplace_back(word);
        } else if (!bar.empty()) {
            bars_.push_back(std::move(bar));
            // A moved-from vector has no specified content, so it is cleared before the next bar
            // is gathered.
            bar.clear();
        }
    }
    if (!bar.empty()) bars_.push_back(std::move(bar));
}

Track Score::readTrack(Statement& statement) const {
    Track track{.instrument = instrumentNamed(statement.subject())};
    const auto perBar = static_cast<std::size_t>(statement.number("steps", 8, 1, 64));
    const std::vector<std::string> steps = stepsOf(statement, perBar);
    const double firstBar = statement.number("from", 1, 1, 999) - 1;
    // The last bar counts as played: from=3 and to=4 give 4 - 2 = 2 bars, or 16 steps at 8 a bar.
    // Without "to" the pattern is played once; with it, the pattern repeats or is cut to fit.
    const double endBar = statement.number("to", 0, firstBar + 1, 999);
    const std::size_t count =
        endBar > 0 ? static_cast<std::size_t>(endBar - firstBar) * perBar : steps.size();
    const int lowest = keyNamed(statement.text("low").value_or("c4"));
    const double gate = statement.number("gate", 0.9, 0.05, 8);
    const double strum = statement.number("strum", 0, 0, 100);
    const auto barsAt = [&](std::size_t step) {
        return firstBar + static_cast<double>(step) / static_cast<double>(perBar);
    };

    for (std::size_t i = 0; i < count; ++i) {
        std::string step = steps[i % steps.size()];
        if (step == "." || step == "-") continue;
        const int velocity = takeVelocity(step);
        double start = timeAt(barsAt(i));
        // Measured between two swung times, so a held note ends where the next step begins. It is
        // taken before the strum moves `start`, so the keys of a chord keep equal lengths.
        const double length = timeAt(barsAt(i + stepsHeld(steps, i % steps.size()))) - start;
        const auto& drumKey = track.instrument.drumKey;
        for (const int key :
             drumKey&& step == "x" ? std::vector{*drumKey} : keysOf(step, barsAt(i), lowest)) {
            track.notes.push_back({start, length * gate, key, velocity});
            start += strum;
        }
    }
    return track;
}

// The distance from the nearest beat is 0 on a beat and 0.5 halfway between two, so off-beats are
// delayed most. At tempo 120 and swing 0.2, bar 0.125 is beat 0.5, which moves to 0.6 and gives
// 300 ms, not 250.
double Score::timeAt(double bars) const {
    const double beats = bars * kBeatsPerBar;
    const double fromNearestBeat = std::abs(beats - std::round(beats));
    return (beats + swing_ * fromNearestBeat) * 60'000 / tempo_;
}

const Chord& Score::chordAt(double bars) const {
    const auto index = static_cast<std::size_t>(bars);
    if (index >= bars_.size()) {
        throw std::runtime_error(fmt::format("bar {} has no chord", index + 1));
    }
    const std::vector<Chord>& bar = bars_[index];
    const double part = bars - std::floor(bars);
    // The chords of a bar share it equally: with two, the second starts at part 0.5. A stored bar
    // has at least one chord and `part` stays below 1, so the index is in range.
    return bar[static_cast<std::size_t>(part * static_cast<double>(bar.size()))];
}

std::vector<int> Score::keysOf(const std::string& step, double bars, int lowest) const {
    if (step == "*") return chordAt(bars).voicing(lowest);
    std::vector<int> keys;
    for (const std::string& note : split(step, "+")) {
        // A single digit is a degree of the current chord, as in "1+3+5"; anything else must be
        // the name of a key.
        const bool isDegree = note.size() == 1 && std::isdigit(static_cast<unsigned char>(note[0]));
        keys.push_back(isDegree ? chordAt(bars).degree(note[0], lowest) : keyNamed(note));
    }
    return keys;
}

}  // namespace bake::sound
