#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Json.hpp"

namespace engine {

/// A number that each particle draws for itself, up to `variance` either side of `value`.
struct Varying {
    double value = 0;
    double variance = 0;
};

/// What an emitter throws. Times are in seconds, angles in degrees clockwise from the right.
struct EmitterParams {
    std::string configName;
    std::string textureFileName;
    int maxParticles = 100;
    double duration = -1;     ///< Negative for no end.
    double emissionRate = 0;  ///< A second; 0 for as many as keep `maxParticles` alive.
    Varying particleLifespan{1};
    Vec2 positionVariance;
    Varying angle{-90};
    Varying speed;
    Vec2 gravity;
    double drag = 0;  ///< How fast the air slows a particle, a second.
    Varying rotation;
    Varying spin;     ///< Degrees a second.
    Varying flutter;  ///< Degrees a second about the particle's own horizontal axis.
    Varying startSize{16};
    Varying finishSize{16};
    Color startColor;
    Color finishColor;
    std::vector<Color> palette;  ///< Each particle is also tinted by one of these.
    bool additive = false;

    /// Reads a description, whose keys are the members' names: "speed" with "speedVariance",
    /// "gravityX" and "gravityY", "startColorRed" to "startColorAlpha", and "palette" as a list of
    /// [red, green, blue] of 0 to 255. What is missing or of the wrong type keeps its default.
    static EmitterParams fromJson(const Json& description);
};

}  // namespace engine
