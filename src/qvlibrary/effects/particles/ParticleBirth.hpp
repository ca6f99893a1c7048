#pragma once

#include "qvlibrary/effects/particles/ParticleEmitter.hpp"

namespace qv {

/// Makes the sprite of a sprite set.
using ParticleSpriteAPI = std::function<Ref<Sprite>(const std::string& spriteSet)>;

/// A new particle of the emitter, placed and on its way. Null when the type needs a sprite
/// interface and there is none; throws when its picture or frame is missing.
Ref<Particle> bearParticle(ParticleEmitter& emitter, const Ref<ParticleType>& type, Millis now,
                           double gravity, const ParticleSpriteAPI& spriteAPI);

}  // namespace qv
