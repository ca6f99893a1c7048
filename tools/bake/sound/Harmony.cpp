/*
 * Notes and chord symbols are read alike: takePitchClass strips the letter and accidental, and the
 * caller interprets what is left, as an octave digit or as a chord quality. A chord keeps its root
 * and intervals apart, and gets actual keys only when it is given a lowest key.
 */
#include "bake/sound/Harmony.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace bake::sound {
namespace {

constexpr int kOctave = 12;

const std::map<std::string_view, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"6", {0, 4, 7, 9}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

/// Takes a letter and its accidental off the front of a name, as semitones above C.
std::optional<int> takePitchClass(std::string_view& name, std::string_view scale) {
    if (name.empty() || scale.find(name.front()) == std::string_view::npos) return std::nullopt;
    // The spaces in the scale stand for the black keys, so the index is the pitch: in "c d ef g a
    // b", "e" is at 4 and "f" at 5.
    int semitones = static_cast<int>(scale.find(name.front()));
    name.remove_prefix(1);
    if (name.starts_with('#') || name.starts_with('b')) {
        semitones += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    return semitones;
}

int firstKeyFrom(int lowest, int pitchClass) {
    // The remainder of a negative number is negative in C++, hence the second one. From 60, pitch
    // class 10 gives -50 % 12 = -2, then 10, so key 70.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int keyNamed(std::string_view name) {
    std::string_view rest = name;
    const auto pitchClass = takePitchClass(rest, "c d ef g a b");
    if (!pitchClass || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    }
    return (rest[0] - '0' + 1) * kOctave + *pitchClass;
}

Chord::Chord(std::string_view symbol) {
    std::string_view rest = symbol;
    const auto root = takePitchClass(rest, "C D EF G A B");
    const auto quality = kQualities.find(rest);
    if (!root || quality == kQualities.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a chord", symbol));
    }
    root_ = *root;
    intervals_ = quality->second;
}

std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> keys;
    for (const int interval : intervals_) {
        // Each note is folded into the octave separately, which inverts the chord: F from 60 gives
        // 65, 69 and 60, sorted to 60, 65, 69.
        keys.push_back(firstKeyFrom(lowest, root_ + interval));
    }
    std::ranges::sort(keys);
    return keys;
}

int Chord::degree(char digit, int lowest) const {
    // Unlike a voicing, these notes stack upwards from the root and may leave the octave: F from
    // 60 has its fifth at 72.
    const int root = firstKeyFrom(lowest, root_);
    switch (digit) {
        case '1': return root;
        case '3': return root + intervals_[1];
        case '5': return root + intervals_[2];
        case '8': return root + kOctave;
        default: throw std::runtime_error(fmt::format("a chord has no degree {}", digit));
    }
}

}  // namespace bake::sound
