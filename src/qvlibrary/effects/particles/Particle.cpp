/*
 * These steps change one particle over a frame: its motion, size, alpha, colour and what happens
 * at the edge of its area. Scale and alpha share the Swell logic, which tells when a value has
 * faded away. A particle's end is marked by setting killTime to the current time; nothing is
 * removed here. move has to come before keepInArea, which relies on the lastPosition it records.
 */
#include "qvlibrary/effects/particles/Particle.hpp"

#include "engine/base/Random.hpp"
#include "qvlibrary/effects/particles/Directions.hpp"

namespace qv {
namespace {

/// An alpha or a scale below this one cannot be seen.
constexpr double kVanished = 0.01;

/// A value that rises until its turning time and then falls, once or over and over.
struct Swell {
    double start;
    double inSpeed;
    double outSpeed;
    Millis outDelay;
    bool loops;

    /// Whether the value is still there afterwards.
    bool advance(double& value, Millis& outTime, const ParticleTime& time) const {
        // An outSpeed of 0 means the value never turns. Otherwise outSpeed is added just like
        // inSpeed, so it must be negative for the value to fall.
        const bool rising = time.now < outTime || outSpeed == 0;
        value += time.elapsed.count() * (rising ? inSpeed : outSpeed);
        if (rising) return true;
        if (!loops) return value >= kVanished;
        // A loop starts over once the value drops below its start, with a new turning time counted
        // from now.
        if (value < start) {
            value = start;
            outTime = time.now + outDelay;
        }
        return true;
    }
};

}  // namespace

void Particle::move(const ParticleTime& time) {
    const ParticleType& type = *PType;
    if (body) {
        if (type.randomMotionMode == RandomMotion::none) return;
        // Physics moves the body, so just its direction is changed here. Jumping mode is used
        // whatever the type says, since it yields a direction only when an interval has passed and
        // leaves the velocity alone in between.
        if (const auto direction = randomDirection(time.now, RandomMotion::jumping)) {
            body->setLinearVelocity(directions::unit(*direction) * body->linearVelocity().length());
        }
        return;
    }

    const double seconds = time.elapsed.count();
    lastPosition = object->position();
    object->setPosition(lastPosition + speed * (Millis(time.elapsed).count() * emitterScale));
    // The change is relative: a velocityChange of -0.5 over 0.1 seconds takes 5% off the speed.
    speed += speed * (seconds * type.velocityChange);
    if (const auto direction = randomDirection(time.now, type.randomMotionMode)) {
        speed = directions::unit(*direction) * speed.length();
    }
    speed.y += seconds * weight;
    grow(time);
    if (type.autoOrientation) {
        object->setRotation(directions::of(object->position() - lastPosition));
    } else {
        object->rotate(seconds * type.rotationChange);
    }
}

// Jumping returns a new direction once per interval and nothing in between. The other mode returns
// one on each call, closing an eighth of the gap to its target: from 0 towards 40 it gives 5, then
// 9.375. That pace depends on the number of calls, not on time.
std::optional<double> Particle::randomDirection(Millis now, RandomMotion mode) {
    if (mode == RandomMotion::none) return std::nullopt;
    const bool jumping = mode == RandomMotion::jumping;
    if (now - lastRandomMotion > PType->randomMotionInterval) {
        lastRandomMotion = now;
        const double turn = require<Random>().uniform(-0.5, 0.5) * PType->randomMotionAmount;
        nextRandomDir = (jumping ? nextRandomDir : currRandomDir) + turn;
        if (jumping) return nextRandomDir;
    }
    if (jumping) return std::nullopt;
    return currRandomDir += (nextRandomDir - currRandomDir) / 8;
}

void Particle::grow(const ParticleTime& time) {
    const ParticleType& type = *PType;
    const Swell swell{type.scaleStart, type.scaleInSpeed, type.scaleOutSpeed, type.scaleOutDelay,
                      type.scaleLoop.value_or(false)};
    if (!swell.advance(scale, scaleOutTime, time)) killTime = time.now;
    // A scaleMax of 0 or less sets no limit.
    if (type.scaleMax > 0) scale = std::min(scale, type.scaleMax);
    object->setScale(emitterScale * scale);
}

void Particle::fade(const ParticleTime& time) {
    const ParticleType& type = *PType;
    const Swell swell{type.alphaStart, type.fadeInSpeed, type.fadeOutSpeed, type.fadeOutDelay,
                      type.fadeLoop.value_or(false)};
    if (!swell.advance(alfa, fadeOutTime, time)) killTime = time.now;
    // Clamping follows the test for vanishing and is stored. With alphaMin 0.2 and a loss of 0.02
    // per frame, alfa returns to 0.2 each time, so fading does not end the particle.
    alfa = std::max(alphaMin, std::min(alfa, alphaMax));
    const double shown = emitterAlpha * alfa;
    object->setAlpha(shown > kVanished ? shown : 0);
}

void Particle::changeColor(const ParticleTime& time) {
    if (!PType->colorChange) return;
    for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
        const double change = time.elapsed.count() * (*PType->colorChange).*channel;
        // Channels run from 0 to 255 and change per second: 200 with a change of -100 is 190 after
        // 0.1 seconds.
        currColor.*channel = std::clamp(currColor.*channel + change, 0.0, 255.0);
    }
    object->setFillColor(currColor);
}

void Particle::keepInArea(const ParticleTime& time) {
    const ParticleType& type = *PType;
    if (!type.drawArea || !(type.killOutsideScreen || type.bounceX || type.bounceY)) return;
    const Vec2 origin = object->localToContent();
    if (type.drawArea->contains(origin)) return;

    // A particle outside on both axes is treated as having left sideways.
    const bool sideways = origin.x < type.drawArea->xMin || origin.x > type.drawArea->xMax;
    if ((sideways ? type.bounceX : type.bounceY) && !body) {
        const auto axis = sideways ? &Vec2::x : &Vec2::y;
        Vec2 position = object->position();
        // Going back to the last position on this axis undoes the step across the edge. With
        // bounciness 0.5, a speed of 0.4 turns into -0.2.
        position.*axis = lastPosition.*axis;
        object->setPosition(position);
        speed.*axis *= -type.bounciness;
    } else if (type.killOutsideScreen) {
        killTime = time.now;
    }
}

}  // namespace qv
