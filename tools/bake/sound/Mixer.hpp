#pragma once

#include <filesystem>
#include <optional>
#include <random>

#include "bake/sound/Recipe.hpp"
#include "bake/sound/Sampler.hpp"
#include "bake/sound/Samples.hpp"

namespace bake::sound {

/// Turns recipes into finished sounds. Every layer is measured before it is mixed, so a recipe's
/// levels say how loud its layers are heard, whatever their sources.
class Mixer {
public:
    explicit Mixer(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

    Stereo mix(const Recipe& recipe);

private:
    Mono render(const Layer& layer, std::minstd_rand& random);

    std::filesystem::path soundFont_;
    std::optional<Sampler> sampler_;  ///< Made for the first track.
};

}  // namespace bake::sound
