/*
 * Manages particle emitters that callers address by name. Creation registers an emitter in
 * emitters_; the other calls look the name up there, with a message for a name that is missing,
 * and then work on the emitter object, which carries its own scale, sound, target, listener and
 * emissions. An emission ties an emitter to a particle type from types_, so the type has to be
 * registered before it can be attached. Starting an emitter also depends on state of the whole
 * system: frozen_ can refuse it, and the clock supplies the start time.
 */
#include "qvlibrary/effects/particles/QVParticles.hpp"

namespace qv {

// The flag is read and cleared in one step, so emitters created later leave lastTime_ alone for as
// long as the flag stays false.
void QVParticles::CreateEmitter(Name name, const ParticleEmitter::Params& params) {
    // After a clean-up the clock starts afresh with the first new emitter.
    if (std::exchange(cleanUpCalled_, false)) lastTime_.reset();
    // The emitter is built with the current emitterColor_, so a color chosen before any emitter
    // exists still reaches it.
    const bool added = addUnique(emitters_, name, "CreateEmitter", "EMITTER", [&] {
        return make<ParticleEmitter>(std::string(name), params, emitterColor_);
    });
    if (added) notice("--> Particles.CreateEmitter(): ADDED EMITTER '{}'", name);
}

void QVParticles::DeleteEmitter(Name name) {
    // This handle keeps the emitter alive once the registry has let go of it, so the steps after
    // the removal still have an object to work on.
    const auto emitter =
        lookUp(emitters_, name,
               "!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER '{}' (NOT FOUND)");
    if (!emitter) return;
    emitters_.remove(emitter);
    // The listener is subscribed to particleKilled, which belongs to this system and not to the
    // emitter, so the subscription is ended explicitly.
    emitter->listener.disconnect();
    emitter->discard();
    emitter->removeSelf();
    notice("--> Particles.DeleteEmitter(): DELETED EMITTER '{}'", name);
}

// Three answers are possible: true, false for an emitter that exists but is idle, and nullopt for
// an unknown name. Callers must look inside the optional, since one that holds false still tests
// as true.
std::optional<bool> QVParticles::EmitterIsActive(Name name) const {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.EmitterIsActive(): COULD NOT FIND EMITTER '{}'");
    return emitter ? std::optional(emitter->active()) : std::nullopt;
}

void QVParticles::StartEmitter(Name name, bool oneShotMode) {
    // The frozen check comes before the lookup, so a frozen system refuses every name in the same
    // way, known or not.
    if (frozen_ != Frozen::no) {
        return printText(
            "!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME "
            "FIRST!");
    }
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.StartEmitter(): EMITTER '{}' NOT FOUND!");
    if (!emitter) return;
    emitter->start(clock(), oneShotMode);
    notice("--> Particles.StartEmitter(): EMITTER '{}' STARTED.", name);
}

void QVParticles::StopEmitter(Name name) {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.StopEmitter(): EMITTER '{}' NOT FOUND!");
    if (!emitter) return;
    emitter->stop();
    notice("--> Particles.StopEmitter(): EMITTER '{}' STOPPED.", name);
}

void QVParticles::SetEmitterScale(Name name, double scale) {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.SetEmitterScale(): COULD NOT FIND EMITTER '{}'");
    if (!emitter) return;
    // GetEmitterScale answers from this field, while setScale passes the value to the emitter
    // itself; the two must change together.
    emitter->scale = scale;
    emitter->setScale(scale);
}

std::optional<double> QVParticles::GetEmitterScale(Name name) const {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.GetEmitterScale(): COULD NOT FIND EMITTER '{}'");
    return emitter ? std::optional(emitter->scale) : std::nullopt;
}

void QVParticles::SetEmitterListener(Name name,
                                     std::function<void(const ParticleKilled&)> listener) {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.SetEmitterListener(): COULD NOT FIND EMITTER '{}'");
    if (!emitter) return;
    // An empty function clears the listener by storing an empty Connection over the old one.
    // Otherwise the new handle replaces it, so an emitter holds one listener at a time. The
    // subscription is to the event of the whole system, and no filter by emitter is added here.
    emitter->listener = listener ? particleKilled.listen(std::move(listener)) : Connection();
}

void QVParticles::SetEmitterSound(Name name, ParticleEmitter::RunSound sound) {
    const auto emitter =
        lookUp(emitters_, name,
               "!!! Particles.SetEmitterSound(): COULD NOT FIND EMITTER '{}' OR MISSING SOUND ID.");
    if (!emitter) return;
    // A RunSound whose sound member is empty means removal, and then the whole record is reset,
    // not just that member. DetachParticleTypes relies on this when it passes {}.
    if (sound.sound) {
        emitter->sound = std::move(sound);
        notice("--> Particles.SetEmitterSound(): ATTACHED SOUND TO EMITTER '{}'.", name);
    } else {
        emitter->sound = {};
        notice("--> Particles.SetEmitterSound(): REMOVED SOUND FROM EMITTER '{}'.", name);
    }
}

void QVParticles::SetEmitterTarget(Name name, ParticleEmitter::Target target) {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.FollowTarget(): EMITTER '{}' NOT FOUND.");
    if (emitter) emitter->target = std::move(target);
}

void QVParticles::SetEmitterColor(const Color& color) {
    // The stored color serves emitters still to be created, and the loop brings those that already
    // exist into line.
    emitterColor_ = color;
    for (const auto& emitter : emitters_.all()) {
        emitter->setMarkerColor(color);
    }
}

// The emitter is checked first, then the type, then whether the pair exists already, and the first
// check that fails ends the call with nothing changed. Refusing a second attachment keeps one
// emission per type name, so emissionOf can identify an emission by that name alone.
void QVParticles::AttachParticleType(Name emitterName, Name particleName, double emissionRate,
                                     Millis duration, Millis startDelay) {
    const auto emitter =
        lookUp(emitters_, emitterName, "!!! Particles.AddParticleType(): EMITTER '{}' NOT FOUND.");
    if (!emitter) return;
    const auto type = lookUp(types_, particleName,
                             "!!! Particles.AddParticleType(): PARTICLE TYPE '{}' NOT FOUND.");
    if (!type) return;
    if (emitter->emissionOf(particleName)) {
        return printLine(
            "!!! Particles.AddParticleType(): PARTICLE TYPE '{}' ALREADY ATTACHED TO EMITTER '{}'.",
            particleName, emitterName);
    }
    // The values are matched to the emission's fields by position, so their order here has to
    // follow the declaration.
    emitter->emissions.push_back({type, emissionRate, duration, startDelay});
    notice("--> Particles.AddParticleType(): ADDED PARTICLE TYPE '{}' TO EMITTER '{}'.",
           particleName, emitterName);
}

void QVParticles::DetachParticleTypes(Name emitterName, Name particleName, bool keepSound) {
    const auto emitter = lookUp(emitters_, emitterName,
                                "!!! Particles.RemoveParticleType(): EMITTER '{}' NOT FOUND.");
    if (!emitter) return;
    // The emitter is stopped before its emissions change, and nothing here starts it again: a
    // caller that wants the remaining types to go on must call StartEmitter. The stop and the
    // sound removal go through the public methods, so their notices appear before the one with the
    // count.
    StopEmitter(emitterName);
    if (!keepSound) SetEmitterSound(emitterName, {});
    const int count = emitter->detach(particleName);
    notice("--> Particles.RemoveParticleType(): REMOVED {} PARTICLE TYPE(S) FROM EMITTER '{}'.",
           count, emitterName);
}

void QVParticles::ChangeEmissionRate(Name emitterName, Name particleName, double emissionRate) {
    const auto emitter =
        lookUp(emitters_, emitterName, "!!! Particles.SetEmissionRate(): EMITTER '{}' NOT FOUND.");
    if (!emitter) return;
    if (auto* emission = emitter->emissionOf(particleName)) {
        // The emission is edited in place, so its duration and start delay stay as they were
        // attached.
        emission->emissionRate = emissionRate;
    } else {
        notice("!!! Particles.SetEmissionRate(): PARTICLE TYPE '{}' NOT ATTACHED TO EMITTER '{}'.",
               particleName, emitterName);
    }
}

void QVParticles::DefineEmissionShape(Name name, EmissionShape::Params params) {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.AddCustomEmissionShape(): EMITTER '{}' NOT FOUND!");
    if (!emitter) return;
    emitter->setShape(make<EmissionShape>(std::move(params)));
    notice("--> Particles.AddCustomEmissionShape(): ADDED EMISSION SHAPE TO EMITTER '{}'", name);
}

void QVParticles::DeleteEmissionShape(Name name) {
    const auto emitter =
        lookUp(emitters_, name, "!!! Particles.DeleteEmissionShape(): EMITTER '{}' NOT FOUND!");
    if (!emitter) return;
    // A null shape stands for none, so removal uses the same setter as DefineEmissionShape.
    emitter->setShape(nullptr);
    notice("--> Particles.DeleteEmissionShape(): REMOVED EMISSION SHAPE FROM EMITTER '{}'", name);
}

void QVParticles::ListEmitters() const {
    const std::string rule(27, '-');
    printText("");
    printText(rule);
    printLine("{} PARTICLE TYPES:", types_.all().size());
    for (const auto& type : types_.all()) {
        printLine("- '{}'", type->name);
    }
    printText("");
    printLine("{} EMITTERS:", CountEmitters());
    for (const auto& emitter : emitters_.all()) {
        printText("");
        printLine("EMITTER: '{}'", emitter->name);
        for (const auto& emission : emitter->emissions) {
            printLine("|-{}'", emission.type->name);
        }
    }
    printText(rule);
    printText("");
}

int QVParticles::CountEmitters(bool activeOnly) const {
    // Without activeOnly the test holds for every emitter. With three emitters of which one is
    // active, the result is 3, or 1 when activeOnly is set.
    return static_cast<int>(std::ranges::count_if(
        emitters_.all(), [&](const auto& emitter) { return !activeOnly || emitter->active(); }));
}

}  // namespace qv
