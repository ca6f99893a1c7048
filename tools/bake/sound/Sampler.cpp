/*
 * Renders a track to mono samples by driving one FluidSynth instance. Notes become key events
 * sorted by time, and the synth is rendered up to the frame of an event before that event is sent,
 * so the length of the output serves as the clock. The synth, its channels and its sounding voices
 * outlive a call of `play`, which therefore has to silence its channel before it returns.
 */
#include "bake/sound/Sampler.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace bake::sound {
namespace {

constexpr double kRingingTime = 2000;

struct KeyEvent {
    std::size_t frame = 0;
    int velocity = 0;  ///< 0 lets the key go, and so sorts before a new stroke.
    int key = 0;

    // Compares the members in the order they are declared, so moving them would change which event
    // is sent first.
    auto operator<=>(const KeyEvent&) const =
        default;  // NOLINT(modernize-use-nullptr): a false alarm
};

}  // namespace

Sampler::Sampler(const std::filesystem::path& soundFont)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    // The synth reads these settings when it is created, so they must be set before
    // `new_fluid_synth`.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", 32);
    fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    // The font's samples are compressed, and unpacking them all would take many seconds.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    // A synth that could not be created takes the same path as a font that could not be loaded.
    font_ = synth_ ? fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0) : FLUID_FAILED;
    if (font_ == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot load the sound font {}", soundFont.string()));
    }
}

Mono Sampler::play(const Track& track) {
    std::vector<KeyEvent> events;
    for (const Note& note : track.notes) {
        events.push_back({framesIn(note.start), note.velocity, note.key});
        events.push_back({framesIn(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);

    const int channel = channelOf(track.instrument);
    Mono samples;
    for (const KeyEvent& event : events) {
        renderUntil(event.frame, samples);
        // FluidSynth takes a stroke of velocity 0 as the release of the key.
        fluid_synth_noteon(synth_.get(), channel, event.key, event.velocity);
    }
    renderUntil(samples.size() + framesIn(kRingingTime), samples);

    // Whatever still sounds would leak into the next track, so it is stopped and 10 ms (441
    // frames) are rendered and thrown away.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    Mono cutOff;
    renderUntil(framesIn(10), cutOff);
    return samples;
}

int Sampler::channelOf(const Instrument& instrument) {
    // The size is taken before the insertion, so presets get channels 0, 1, 2 and so on in order
    // of first use.
    const auto [entry, isNew] = channels_.try_emplace({instrument.bank, instrument.program},
                                                      static_cast<int>(channels_.size()));
    if (isNew && fluid_synth_program_select(synth_.get(), entry->second, font_, instrument.bank,
                                            instrument.program) != FLUID_OK) {
        throw std::runtime_error(
            fmt::format("the sound font has no preset {}:{}", instrument.bank, instrument.program));
    }
    return entry->second;
}

void Sampler::renderUntil(std::size_t frame, Mono& samples) {
    // Events on the same frame need nothing rendered between them.
    if (frame <= samples.size()) return;
    Stereo block;
    block.resize(frame - samples.size());
    fluid_synth_write_float(synth_.get(), static_cast<int>(block.size()), block.left.data(), 0, 1,
                            block.right.data(), 0, 1);
    for (std::size_t i = 0; i < block.size(); ++i) {
        samples.push_back(block.left[i] + block.right[i]);
    }
}

}  // namespace bake::sound
