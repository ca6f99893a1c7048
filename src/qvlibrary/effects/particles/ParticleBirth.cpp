/*
 * Bears one particle: it makes a look, adds sound, colour and listeners, aims and places the
 * object, puts it in a parent and fills in the state of flight. bearParticle keeps that order
 * because the start speed needs the direction that aim returns, and lastPosition needs the
 * coordinates of the final parent. The type is changed on the way: stepped emission keeps its
 * place in it, so emitters that share a type share one sequence.
 */
#include "qvlibrary/effects/particles/ParticleBirth.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Random.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/effects/particles/Directions.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {
namespace {

// The variation is added on top: 100 with a variation of 50 gives 100 to 150.
double varied(double start, double variation) {
    return variation == 0 ? start : start + require<Random>().uniform() * variation;
}

// Null means that the type has nothing to show, such as a sheet with neither frames nor animation;
// newLook turns that into an exception.
Ref<DisplayObject> newAnchoredLook(const ParticleType& type) {
    auto& random = require<Random>();
    if (type.ImageSheet && !type.AnimationInfo.empty()) {
        const auto sprite = make<Sprite>(type.ImageSheet, type.AnimationInfo);
        sprite->play();
        return sprite;
    }
    if (type.ImageSheet) {
        if (type.frames.empty()) return nullptr;
        return imageFromImageSheet(type.ImageSheet, random.pick(type.frames));
    }
    if (type.text) {
        const auto text =
            makeText({.text = *type.text, .font = type.font, .fontSize = type.fontSize});
        text->setFillColor(type.textColor);
        return text;
    }
    if (type.imagePath.empty()) return nullptr;
    return make<Image>(random.pick(type.imagePath), Size{type.imageWidth, type.imageHeight});
}

Ref<DisplayObject> newLook(const ParticleType& type, const ParticleSpriteAPI& spriteAPI) {
    if (type.ImageSheet || type.text || !type.SpriteSet) {
        auto look = newAnchoredLook(type);
        ensure(look, "ERROR : QVParticles : Update - no picture for particle type {}", type.name);
        look->setAnchor(type.xReference, type.yReference);
        return look;
    }
    // Unlike the exception above, null lets the emitter run on: this birth is skipped, and the
    // next one prints the warning again.
    if (!spriteAPI) {
        const std::string rule(56, '-');
        printText(rule);
        printText(
            "!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!");
        printText(rule);
        return nullptr;
    }
    const auto sprite = spriteAPI(*type.SpriteSet);
    if (!sprite) return nullptr;
    if (!type.animSequence.empty()) sprite->setSequence(type.animSequence);
    sprite->play();
    return sprite;
}

/// The colour is the start colour, also for a text.
void dress(DisplayObject& object, const ParticleType& type, Connections& listeners) {
    if (!type.sounds.empty()) {
        require<Audio>().play(require<Random>().pick(type.sounds), type.soundProps);
    }
    object.setBlendMode(type.blendMode);
    object.setFillColor(type.colorStart);
    if (type.TapListener) listeners += object.tap.listen(type.TapListener);
    if (type.TouchListener) listeners += object.touch.listen(type.TouchListener);
}

/// A place from 0 to `span`: a random one, or the type's next step.
double nextPlace(ParticleType& type, double span) {
    // With a step of 100 and a span of 360 the places are 0, 100, 200, 300 and then 0 again,
    // because 400 would pass the span.
    if (!type.emissionStep) return varied(0, span);
    const double place = type.lastEmissionStep;
    type.lastEmissionStep = place + *type.emissionStep > span ? 0 : place + *type.emissionStep;
    return place;
}

// On a line with radius 10, place 0 lies at +10 and place 20 at -10, square to the direction. A
// disc draws a random radius and falls through to the ring, so a step spaces its angles but not
// its distances.
Vec2 offsetFromOutlet(ParticleType& type, double direction, double radius) {
    switch (type.emissionShape) {
        case BirthPlace::line:
            return directions::unit(direction - 90) * (radius - nextPlace(type, 2 * radius));
        case BirthPlace::disc: radius = varied(0, radius); [[fallthrough]];
        case BirthPlace::ring: return directions::unit(nextPlace(type, 360)) * radius;
        case BirthPlace::point: break;
    }
    return {};
}

/// Places and turns the object, and gives the direction in which it is to fly.
double aim(DisplayObject& object, ParticleType& type, const ParticleEmitter& emitter) {
    const auto [point, direction] = emitter.nextOutlet();
    const Vec2 offset = offsetFromOutlet(type, direction, type.emissionRadius * emitter.scale) +
                        Vec2{type.xOffset, type.yOffset} * emitter.scale;
    object.setPosition(point + offset);
    if (type.faceEmitter) {
        // One born at the point itself counts as lying to its right.
        const bool atPoint = offset == Vec2{};
        const double away = atPoint ? 90 : directions::of(offset);
        const double towards = atPoint ? 270 : directions::of(-offset);
        object.setRotation(*type.faceEmitter ? towards : away);
        return object.rotation();
    }
    // The drawn variation is rounded up to a whole number, so 3.2 turns by 4. Without
    // useEmitterRotation the look ignores the emitter's direction, but the flight still follows
    // it.
    object.setRotation(type.rotationStart + std::ceil(varied(0, type.rotationVariation)) +
                       (type.useEmitterRotation ? direction : 0));
    return direction;
}

// A direction of 90 with a variation of 30 is drawn from 75 to 105. Each axis then draws its own
// velocity, so a velocityVariation also bends the direction. Dividing by 1000 turns 120 a second
// into 0.12 a millisecond.
Vec2 startSpeed(const ParticleType& type, double direction) {
    const Vec2 unit = directions::unit(varied(
        direction + type.directionStart - type.directionVariation / 2, type.directionVariation));
    return Vec2{unit.x * varied(type.velocityStart, type.velocityVariation),
                unit.y * varied(type.velocityStart, type.velocityVariation)} /
           1000;
}

void putInParent(DisplayObject& object, const ParticleType& type, Group& emittersParent) {
    const auto drawParent = type.DrawParent ? type.DrawParent->lock() : nullptr;
    // A DrawParent that no longer exists counts as not given. The position so far is in the
    // coordinates of the emitter's parent, so another parent needs it converted by way of content
    // coordinates.
    if (!drawParent) return emittersParent.insert(object);
    object.setPosition(
        drawParent->contentToLocal(emittersParent.localToContent(object.position())));
    drawParent->insert(object);
}

// The body takes its speed by the second, hence the factor of 1000. PhysicsProperties comes last
// and can therefore override the velocities set here.
void giveBody(Particle& particle, const BodyPart& material) {
    particle.body =
        std::make_unique<Body>(*particle.object, BodyType::dynamic, std::vector{material});
    particle.body->setLinearVelocity(particle.speed * 1000);
    particle.body->setAngularVelocity(particle.PType->rotationChange);
    callIfSet(particle.PType->PhysicsProperties, *particle.body);
}

}  // namespace

Ref<Particle> bearParticle(ParticleEmitter& emitter, const Ref<ParticleType>& type, Millis now,
                           double gravity, const ParticleSpriteAPI& spriteAPI) {
    const auto object = newLook(*type, spriteAPI);
    if (!object) return nullptr;
    Connections listeners;
    dress(*object, *type, listeners);
    const double direction = aim(*object, *type, emitter);
    putInParent(*object, *type, *emitter.parent());

    // Gravity and the emitter's alpha and scale are copied now, so later changes to them do not
    // reach this particle. A weight of 0.5 under a gravity of 0.98 becomes 0.49.
    auto particle = std::make_shared<Particle>(
        Particle{.object = object,
                 .PType = type,
                 .emitterName = emitter.name,
                 .reportsDeath = static_cast<bool>(emitter.listener),
                 .startTime = now,
                 .killTime = now + type->lifeTime,
                 .fadeOutTime = now + type->fadeOutDelay,
                 .scaleOutTime = now + type->scaleOutDelay,
                 .alfa = varied(type->alphaStart, type->alphaVariation),
                 .alphaMax = varied(type->alphaMax, type->alphaMaxVariation),
                 .alphaMin = varied(type->alphaMin, type->alphaMinVariation),
                 .scale = varied(type->scaleStart, type->scaleVariation),
                 .emitterAlpha = emitter.alpha(),
                 .emitterScale = emitter.scale,
                 .currColor = type->colorStart,
                 .speed = startSpeed(*type, direction),
                 .weight = varied(type->weight, type->weightVariation) * gravity,
                 .lastPosition = object->position(),
                 .nextRandomDir = object->rotation(),
                 .currRandomDir = object->rotation(),
                 .listeners = std::move(listeners)});
    try {
        if (type->PhysicsMaterial) giveBody(*particle, *type->PhysicsMaterial);
    } catch (...) {
        // The object is already in its parent, which would go on showing it although no slot ever
        // held the particle.
        object->removeSelf();
        throw;
    }
    return particle;
}

}  // namespace qv
