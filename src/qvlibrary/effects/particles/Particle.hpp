#pragma once

#include <memory>

#include "qvlibrary/effects/particles/ParticleType.hpp"

namespace qv {

/// One update's moment on the particle clock, and the time that it covers.
struct ParticleTime {
    Millis now;
    Seconds elapsed;
};

/// A display object and its state of flight. Speeds are content units a millisecond.
struct Particle {
    Ref<DisplayObject> object;
    Ref<const ParticleType> PType;  ///< A particle keeps its type even when that is deleted.
    std::string emitterName;
    bool reportsDeath = false;

    Millis startTime{};
    Millis killTime{};
    Millis fadeOutTime{};
    Millis scaleOutTime{};

    double alfa = 1;
    double alphaMax = 1;
    double alphaMin = 0;
    double scale = 1;
    double emitterAlpha = 1;
    double emitterScale = 1;
    Color currColor;

    Vec2 speed;
    double weight = 0;  ///< Added to the downward speed each second.
    Vec2 lastPosition;
    int currFXField = 0;

    Millis lastRandomMotion = -1000ms;
    double nextRandomDir = 0;
    double currRandomDir = 0;

    std::unique_ptr<Body> body;  ///< With one, the simulation moves and turns the particle.
    Connections listeners;       ///< The type's tap and touch listeners.

    // The parts of a step, in their order; the FX fields act after the fade.
    void move(const ParticleTime& time);
    void fade(const ParticleTime& time);
    void changeColor(const ParticleTime& time);
    void keepInArea(const ParticleTime& time);

private:
    /// The direction to fly in from now on, when random motion has a new one.
    std::optional<double> randomDirection(Millis now, RandomMotion mode);
    void grow(const ParticleTime& time);
};

}  // namespace qv
