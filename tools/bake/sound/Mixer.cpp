/*
 * Renders each layer to mono, brings it to its level, pans it and adds it at each of its starts to
 * one growing stereo sound. Reverberation comes next, so that its tail is there to be folded into
 * the loop or trimmed. The overall gain is set last, because all the earlier steps change the
 * loudness.
 */
#include "bake/sound/Mixer.hpp"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "bake/sound/Measurement.hpp"
#include "bake/sound/Room.hpp"
#include "bake/sound/Synthesis.hpp"

namespace bake::sound {
namespace {

constexpr double kSilence = -100;
/// A tail is cut where it has sunk this far below the peak.
constexpr double kTailDepth = -48;

void addLayer(const Mono& samples, const Layer& layer, Stereo& sound) {
    const double loudness = loudnessOf(samples);
    // Written as a negation so that a loudness that is not a number is refused too.
    if (!(loudness > kSilence)) throw std::runtime_error("a layer is silent");
    // A layer measured at -20 with a level of -6 is raised by 14 dB.
    const double gain = gainOf(layer.level - loudness);
    // Maps the pan to an angle from 0 to 90 degrees, which keeps the total power constant: the
    // centre gives both sides 0.71, and -1 gives the left side everything.
    const double angle = (layer.pan + 1) * std::numbers::pi / 4;
    const auto leftGain = static_cast<float>(gain * std::cos(angle));
    const auto rightGain = static_cast<float>(gain * std::sin(angle));
    for (const double start : layer.starts) {
        const std::size_t offset = framesIn(start);
        sound.resize(std::max(sound.size(), offset + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            sound.left[offset + i] += leftGain * samples[i];
            sound.right[offset + i] += rightGain * samples[i];
        }
    }
}

void amplify(Stereo& sound, std::size_t frame, double gain) {
    sound.left[frame] *= static_cast<float>(gain);
    sound.right[frame] *= static_cast<float>(gain);
}

/// Lays what rings past the end over the start, where it is heard when the loop comes round.
void closeLoop(Stereo& sound, std::size_t frames) {
    for (std::size_t i = frames; i < sound.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap several times: with 1000 frames,
        // frame 2300 is added to frame 300.
        sound.left[i % frames] += sound.left[i];
        sound.right[i % frames] += sound.right[i];
    }
    // Also lengthens a sound that is shorter than its loop, so the loop keeps its exact length.
    sound.resize(frames);
}

/// Cuts the inaudible tail, and brings both ends to silence.
void trim(Stereo& sound, std::optional<double> maxLength) {
    const double audible = gainOf(peakOf(sound) + kTailDepth);
    std::size_t frames = std::min(sound.size(), maxLength ? framesIn(*maxLength) : sound.size());
    while (std::abs(sound.left[frames - 1]) + std::abs(sound.right[frames - 1]) < audible) {
        if (--frames == 0) throw std::runtime_error("it is silent");
    }
    sound.resize(frames);
    const auto fadeIn = static_cast<double>(framesIn(2));
    // The fade takes the last quarter, and the final frame is multiplied by 0. Of 4000 frames,
    // frame 3499 is halved.
    const double fadeOut = static_cast<double>(frames) / 4;
    for (std::size_t i = 0; i < frames; ++i) {
        const double rise = std::min(1.0, static_cast<double>(i) / fadeIn);
        const double fall = std::min(1.0, static_cast<double>(frames - 1 - i) / fadeOut);
        amplify(sound, i, rise * rise * fall);
    }
}

}  // namespace

Stereo Mixer::mix(const Recipe& recipe) {
    if (recipe.layers.empty()) throw std::runtime_error("it has no layers");
    // Seeding with the file name gives a recipe the same random numbers on each run. The layers
    // share one generator, so reordering them can change how noises and voices come out.
    std::seed_seq seed(recipe.file.begin(), recipe.file.end());
    std::minstd_rand random(seed);
    Stereo sound;
    for (const Layer& layer : recipe.layers) {
        addLayer(render(layer, random), layer, sound);
    }
    addRoom(sound, recipe.room);
    if (recipe.loop) {
        closeLoop(sound, framesIn(*recipe.loop));
    } else {
        trim(sound, recipe.maxLength);
    }
    const double gain = gainOf(recipe.loudness - loudnessOf(sound));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        amplify(sound, i, gain);
    }
    return sound;
}

Mono Mixer::render(const Layer& layer, std::minstd_rand& random) {
    if (const auto* tone = std::get_if<Tone>(&layer.source)) return synthesise(*tone);
    if (const auto* noise = std::get_if<Noise>(&layer.source)) return synthesise(*noise, random);
    if (const auto* voice = std::get_if<Voice>(&layer.source)) return synthesise(*voice, random);
    if (!sampler_) sampler_.emplace(soundFont_);
    // Track is the one alternative left here; a new kind of source needs its own branch above, or
    // std::get throws.
    return sampler_->play(std::get<Track>(layer.source));
}

}  // namespace bake::sound
