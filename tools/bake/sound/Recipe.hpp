#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bake/sound/Instruments.hpp"
#include "bake/sound/Phonemes.hpp"

namespace bake::sound {

/// Frequencies, spread evenly over a layer's length, between which it glides.
using Glide = std::vector<double>;

/// How a layer swells and dies. Times are milliseconds.
struct Envelope {
    double length = 100;
    double attack = 3;
    double release = 10;
    double fall = 2;  ///< 0 holds the level; the higher, the sooner it dies away.
};

struct Tone {
    Glide pitch;
    std::vector<double> harmonics;  ///< Strengths, from the fundamental up.
    Envelope envelope;
};

struct Noise {
    Glide band;
    double q = 1;  ///< The higher, the narrower the band.
    Envelope envelope;
};

struct Voice {
    struct Sound {
        Phoneme phoneme;
        double length = 0;
    };

    double formantScale = 1;  ///< A shorter throat rings higher.
    std::vector<Sound> sounds;
    Glide pitch;
    double breath = 0;  ///< From 0, a clear voice, to 1, a whisper.
};

/// Times are milliseconds.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

/// One source and its place in the mix.
struct Layer {
    std::variant<Tone, Noise, Voice, Track> source;
    std::vector<double> starts;  ///< It sounds once at each, in milliseconds.
    double level = 0;            ///< Decibels, against the other layers.
    double pan = 0;              ///< From -1, left, to 1, right.
};

/// All that one sound file is made from.
struct Recipe {
    std::string file;
    double loudness = 0;
    double room = 0;                  ///< How much reverberation is added.
    std::optional<double> loop;       ///< The length of a loop, in milliseconds.
    std::optional<double> maxLength;  ///< What rings longer is faded out by then.
    std::vector<Layer> layers;
};

}  // namespace bake::sound
