#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include <fluidsynth.h>

#include "bake/sound/Recipe.hpp"
#include "bake/sound/Samples.hpp"

namespace bake::sound {

/// Plays tracks with FluidSynth, dry and one at a time.
class Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundFont);

    /// The notes, and what rings on after them.
    Mono play(const Track& track);

private:
    int channelOf(const Instrument& instrument);
    void renderUntil(std::size_t frame, Mono& samples);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int font_ = 0;
    /// A channel for each bank and program, since changing a channel's preset unloads its samples.
    std::map<std::pair<int, int>, int> channels_;
};

}  // namespace bake::sound
