/*
 * A field tests each particle handed to actOn against its circle, reports crossings to listeners,
 * and then changes the particle's motion or ends its life. Particles with a physics body go
 * through drive, which applies forces or a velocity; the others go through steer, which alters
 * their speed. For the latter, Particle::move must already have run in the same frame, because the
 * step is taken again from lastPosition.
 */
#include "qvlibrary/effects/particles/FXField.hpp"

#include "engine/display/Shapes.hpp"
#include "qvlibrary/effects/particles/Directions.hpp"

namespace qv {
namespace {

/// An attractor leaves alone what is this near to its centre.
constexpr double kCalmRadius = 16;

/// From the strength of a force to that of a change of speed.
constexpr double kSpeedDamping = 1500;

}  // namespace

FXField::FXField(std::string name, const Params& params, int uniqueID, const Color& markerColor)
    : name(std::move(name)),
      mode(params.mode),
      strength(params.strength),
      radius(params.radius),
      fxID(params.fxID),
      uniqueID_(uniqueID) {
    drawMarker(markerColor);
    setPosition(params.x, params.y);
    setVisible(params.visible);
}

// Drawn once, from the mode and radius at construction; later changes to those fields alter the
// effect but not the marker. The arrow points up because rotation 0 means straight up.
void FXField::drawMarker(const Color& color) {
    const auto circle = add<Circle>(0, 0, radius);
    circle->setFillColor(color.withAlpha(0.25));
    circle->setStrokeColor(color);
    circle->setStrokeWidth(2);
    if (mode != Mode::push && mode != Mode::direct) return;

    const auto arrow = add<Line>(-0.2 * radius, 0, -0.2 * radius, -0.5 * radius);
    for (const Vec2 corner :
         {Vec2{-0.5, -0.5}, {0, -1}, {0.5, -0.5}, {0.2, -0.5}, {0.2, 0}, {-0.2, 0}}) {
        arrow->append(corner.x * radius, corner.y * radius);
    }
    arrow->setStrokeColor(color);
    arrow->setStrokeWidth(3);
}

void FXField::addListener(Listener listener) {
    if (!listener) return;
    // The new listener takes over listener_, and the previous connection moves to the list that
    // keeps it alive.
    earlierListeners_ += std::exchange(listener_, crossed_.listen(std::move(listener)));
}

void FXField::actOn(Particle& particle, const ParticleTime& time) {
    if (!enabled || particle.PType->fxID != fxID) return;
    const Vec2 outwards = particle.object->position() - position();
    const double distance = outwards.length();
    const bool inside = distance <= radius;
    if (listener_) noteCrossing(particle, inside);
    if (!inside) return;

    // With radius 100, strength 8 and distance 25, the power is 0.75 * 8 = 6. The check avoids
    // dividing by a radius of 0.
    const double power = radius > 0 ? (1 - distance / radius) * strength : 0;
    if (mode == Mode::kill) particle.killTime = time.now;
    if (particle.body) return drive(*particle.body, outwards, power);
    steer(particle, outwards, power / kSpeedDamping);
    // Replaces the step that move took, so the altered speed already counts in this frame.
    particle.object->setPosition(particle.lastPosition +
                                 particle.speed * Millis(time.elapsed).count());
}

// currFXField holds the id of the field the particle is in, and 0 means none, so no field may have
// the id 0. Passing straight from field 1 into an overlapping field 2 changes the id without an
// enter, and field 1 then reports no leave.
void FXField::noteCrossing(Particle& particle, bool inside) {
    if (inside) {
        if (particle.currFXField == 0) crossed_.emit({Crossing::Phase::enter, *this, particle});
        particle.currFXField = uniqueID_;
    } else if (particle.currFXField == uniqueID_) {
        crossed_.emit({Crossing::Phase::leave, *this, particle});
        particle.currFXField = 0;
    }
}

// outwards is not normalised, so attraction and repulsion peak halfway to the rim: with radius 100
// and strength 1, the force is 16 at distance 20, 25 at 50 and 16 at 80.
void FXField::drive(Body& body, Vec2 outwards, double power) const {
    switch (mode) {
        case Mode::attract:
            if (outwards.length() > kCalmRadius) body.applyForce(-outwards * power);
            break;
        case Mode::repel: body.applyForce(outwards * power); break;
        case Mode::push: body.applyForce(directions::unit(rotation()) * power); break;
        case Mode::direct: body.setLinearVelocity(directions::unit(rotation()) * strength); break;
        case Mode::kill: break;
    }
}

void FXField::steer(Particle& particle, Vec2 outwards, double power) const {
    Vec2& speed = particle.speed;
    switch (mode) {
        case Mode::attract:
            if (outwards.length() > kCalmRadius) speed -= outwards * power;
            break;
        case Mode::repel: {
            // The direction to the centre plus 180 leads away from it. Each axis keeps the size of
            // its speed, weighted by that direction, so a particle straight to the right with
            // speed (-0.3, 0.2) leaves with (0.3, 0) times its bounciness. Strength plays no part.
            const Vec2 away = directions::unit(directions::of(-outwards) + 180);
            speed = Vec2{away.x * std::abs(speed.x), away.y * std::abs(speed.y)} *
                    particle.PType->bounciness;
            break;
        }
        // Moves the speed towards the unit vector by the share given in power: from rest, with
        // rotation 90 and power 0.1, it becomes (0.1, 0).
        case Mode::push: speed -= (speed - directions::unit(rotation())) * power; break;
        // Particle speeds are per millisecond, so a strength of 200 becomes 0.2.
        case Mode::direct: speed = directions::unit(rotation()) * strength / 1000; break;
        case Mode::kill: break;
    }
}

}  // namespace qv
