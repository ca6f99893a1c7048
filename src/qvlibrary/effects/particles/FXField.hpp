#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/effects/particles/Particle.hpp"

namespace qv {

/// A circle that acts on the particles inside it. Its rotation is the direction of `push` and
/// `direct`.
class FXField : public Group {
public:
    enum class Mode { attract, repel, kill, push, direct };

    struct Params {
        Mode mode = Mode::attract;
        double x = 0;
        double y = 0;
        double strength = 1;
        double radius = 1;
        bool visible = false;  ///< Of the marker.
        int fxID = 0;          ///< It acts on the particle types of this id.
    };

    struct Crossing {
        enum class Phase { enter, leave };

        Phase phase;
        FXField& field;
        Particle& particle;
    };

    using Listener = std::function<void(const Crossing&)>;

    FXField(std::string name, const Params& params, int uniqueID, const Color& markerColor);

    const std::string name;
    Mode mode;
    double strength;
    double radius;
    int fxID;
    bool enabled = true;

    /// An earlier listener goes on listening, and can no longer be removed.
    void addListener(Listener listener);
    void removeListener() { listener_.disconnect(); }
    bool isHeard() const { return !crossed_.empty(); }

    void actOn(Particle& particle, const ParticleTime& time);

private:
    void drawMarker(const Color& color);
    void noteCrossing(Particle& particle, bool inside);

    // `outwards` leads from the centre to the particle; `power` falls to 0 at the rim.
    void drive(Body& body, Vec2 outwards, double power) const;
    void steer(Particle& particle, Vec2 outwards, double power) const;

    int uniqueID_;
    Event<const Crossing&> crossed_;
    Connection listener_;
    Connections earlierListeners_;
};

}  // namespace qv
