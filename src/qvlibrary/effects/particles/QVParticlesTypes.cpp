/*
 * Maintains the particle types that emitters refer to, and takes in the sprite API. A new type is
 * registered first and then has its unusable or missing settings filled in; a deleted type is
 * detached from the emitters before it leaves the registry. Looking up a type to change and
 * reporting an unknown property are separate helpers.
 */
#include "engine/display/Screen.hpp"
#include "qvlibrary/effects/particles/QVParticles.hpp"

namespace qv {
namespace {

/// What a type's particles may fly over unless it says otherwise, whatever the screen shows round
/// it.
constexpr Size kContent = Screen::kContentSize;

}  // namespace

void QVParticles::CreateParticleType(Name name, ParticleProperties properties) {
    const bool added = addUnique(types_, name, "CreateParticleType", "PARTICLE TYPE", [&] {
        return std::make_shared<ParticleType>(
            ParticleType{std::move(properties), std::string(name)});
    });
    if (!added) return;
    // This finds the type by its name, so it can only run once addUnique has registered it.
    PrepareParticleSettings(name);
    notice("--> Particles.CreateParticleType(): CREATED PARTICLE TYPE '{}'.", name);
}

void QVParticles::DeleteParticleType(Name name) {
    const auto type =
        lookUp(types_, name,
               "!!! Particles.DeleteEmitter(): COULD NOT DELETE PARTICLE TYPE '{}' (NOT FOUND)");
    if (!type) return;
    // Emitters without the type are passed over, so the notice names only those that change.
    // Unlike DetachParticleTypes, this neither stops an emitter nor takes its sound away.
    for (const auto& emitter : emitters_.all()) {
        if (!emitter->emissionOf(name)) continue;
        emitter->detach(name);
        notice("--> Particles.DeleteParticleType(): REMOVING '{}' FROM EMITTER '{}'", name,
               emitter->name);
    }
    types_.remove(type);
    notice("--> Particles.DeleteParticleType(): DELETED PARTICLE TYPE '{}'", name);
}

// The result is null for an unknown name, so callers must test it before they write a property.
Ref<ParticleType> QVParticles::typeToChange(Name name) const {
    return lookUp(types_, name,
                  "!!! Particles.SetParticleProperty(): COULD NOT FIND PARTICLE TYPE '{}'");
}

void QVParticles::refuseProperty(Name property) {
    printText("!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ");
    printText(property);
}

void QVParticles::PrepareParticleSettings(Name name) {
    const auto type = lookUp(
        types_, name, "!!! Particles.PrepareParticleSettings(): PARTICLE TYPE '{}' NOT FOUND!");
    if (!type) return;
    // A start scale of 0 or -2 becomes 0.0001, while 0.5 stays as it is. A draw area is filled in
    // only where none was given, so a second run changes nothing further.
    if (type->scaleStart <= 0) type->scaleStart = 0.0001;
    if (!type->drawArea) type->drawArea = Bounds{.xMax = kContent.width, .yMax = kContent.height};
}

void QVParticles::UseSpriteAPI(ParticleSpriteAPI spriteAPI) {
    // An empty API is refused, and the one set earlier stays in use.
    if (!spriteAPI) return printText("--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!");
    spriteAPI_ = std::move(spriteAPI);
    notice("--> Particles.UseSpriteAPI() - SPRITE API SET.");
}

}  // namespace qv
