/*
 * Drives the whole particle system from one update. Emitters bear particles first, so a newborn is
 * stepped in the same update; then each particle moves, fades, meets the fields and dies when its
 * time is up. Particles live in numbered slots that are reused, and the objects of dead ones wait
 * in leaving_ to be removed together. Times are measured on a clock that leaves out finished
 * freezes.
 */
#include "qvlibrary/effects/particles/QVParticles.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Application.hpp"
#include "engine/base/Guarded.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace qv {

QVParticles::QVParticles() {
    auto& application = require<Application>();
    suspension_ += application.on(SystemEvent::Type::suspend, [this] { Freeze(true); });
    suspension_ += application.on(SystemEvent::Type::resume, [this] { WakeUp(true); });
}

Millis QVParticles::clock() const {
    return launchTime() - lostTime_;
}

void QVParticles::Update() {
    if (frozen_ != Frozen::no) return;
    const Millis now = clock();
    // The first update has no predecessor and so steps 1 ms. timeScale stretches only the elapsed
    // time: delays and kill times are compared with the unscaled clock.
    const Millis elapsed = (now - std::exchange(lastTime_, now).value_or(now)) * timeScale;
    const ParticleTime time{now, elapsed == 0ms ? 1ms : elapsed};

    for (const auto& emitter : std::vector(emitters_.all())) {
        if (emitter->active() && emitter->isLive()) emitFrom(*emitter, time);
    }
    stepParticles(time);
    // Only empty slots at the end are dropped; closing a gap in the middle would change the index
    // of living particles.
    while (particles_.size() > 1 && !particles_.back()) {
        particles_.pop_back();
    }
}

void QVParticles::emitFrom(ParticleEmitter& emitter, const ParticleTime& time) {
    bool failed = false;
    try {
        const bool running = emitter.update(time, [&](const Ref<ParticleType>& type) {
            if (auto born = bearParticle(emitter, type, time.now, gGravity, spriteAPI_)) {
                store(std::move(born));
            }
        });
        if (running) return;
    } catch (...) {
        // What could not be born now would fail again in every frame.
        reportCurrentException();
        failed = true;
    }
    // A looping emitter starts again in the same mode. The reference outlives DeleteEmitter
    // because the list copied in Update still holds the emitter.
    if (emitter.loop && !failed) return StartEmitter(emitter.name, emitter.oneShot());
    StopEmitter(emitter.name);
    if (emitter.autoDestroy) DeleteEmitter(emitter.name);
}

void QVParticles::store(Ref<Particle> particle) {
    // Slots may have been dropped since the last call, so the mark is first brought back within
    // the list. If it stands at 0 and only the second of three slots is empty, the search stops at
    // 1 and fills that one.
    firstEmpty_ = std::min(firstEmpty_, particles_.size());
    while (firstEmpty_ < particles_.size() && particles_[firstEmpty_]) {
        ++firstEmpty_;
    }
    if (firstEmpty_ == particles_.size()) particles_.emplace_back();
    particles_[firstEmpty_] = std::move(particle);
}

void QVParticles::stepParticles(const ParticleTime& time) {
    // Listeners may delete particles and fields on the way.
    const std::vector fields = fields_.all();
    particlesRendered_ = 0;
    for (int index = 1; index <= GetMaxParticles(); ++index) {
        const auto particle = GetParticle(index);
        if (!particle) continue;
        ++particlesRendered_;
        particle->move(time);
        particle->fade(time);
        for (const auto& field : fields) {
            if (field->isHeard()) removeLeaving();
            field->actOn(*particle, time);
        }
        particle->changeColor(time);
        particle->keepInArea(time);

        // A listener may have deleted this particle during its step; comparing the slot avoids
        // reporting its death or emptying the slot a second time.
        if (!hasReached(time.now, particle->killTime) || GetParticle(index) != particle) continue;
        if (particle->reportsDeath) {
            removeLeaving();
            particleKilled.emit({*particle, index});
        }
        emptySlot(index);
    }
    removeLeaving();
}

void QVParticles::StartAutoUpdate() {
    autoUpdate_ = require<Frames>().enterFrame.listen([this](const FrameEvent&) { Update(); });
}

void QVParticles::Freeze(bool bySystem) {
    if (frozen_ != Frozen::no) return;
    frozen_ = bySystem ? Frozen::bySystem : Frozen::byCaller;
    frozenAt_ = launchTime();
    notice("--> Particles.Freeze() - PARTICLE SYSTEM FROZEN.");
}

void QVParticles::WakeUp(bool bySystem) {
    // A resume leaves a caller's freeze in place, while a caller's wake-up ends either kind.
    if (frozen_ == Frozen::no || (frozen_ == Frozen::byCaller && bySystem)) return;
    frozen_ = Frozen::no;
    lostTime_ += launchTime() - frozenAt_;
    notice("--> Particles.WakeUp() - PARTICLE SYSTEM RESUMED.");
}

Ref<Particle> QVParticles::GetParticle(int index) const {
    return index >= 1 && index <= GetMaxParticles() ? particles_[index - 1] : nullptr;
}

void QVParticles::DeleteParticle(int index) {
    emptySlot(index);
    removeLeaving();
}

// Listeners and body go at once, even if someone still holds the particle; only the display object
// waits.
void QVParticles::emptySlot(int index) {
    const auto particle = GetParticle(index);
    if (!particle) return;
    particles_[index - 1] = nullptr;
    firstEmpty_ = std::min<std::size_t>(firstEmpty_, index - 1);
    particle->listeners.clear();
    particle->body.reset();
    leaving_.push_back(particle->object);
}

void QVParticles::removeLeaving() {
    if (leaving_.empty()) return;
    auto leaving = std::exchange(leaving_, {});
    if (leaving.size() == 1) return leaving.front()->removeSelf();
    // One pass over each parent, so that a wave of deaths costs no more than the list it leaves.
    std::unordered_set<const DisplayObject*> gone;
    // Objects that have already lost their parent need no removal and add none here.
    std::vector<Group*> parents;
    for (const auto& object : leaving) {
        gone.insert(object.get());
        Group* parent = object->parent();
        if (parent && std::ranges::find(parents, parent) == parents.end())
            parents.push_back(parent);
    }
    for (Group* parent : parents) {
        parent->removeChildrenIf(
            [&gone](const DisplayObject& child) { return gone.contains(&child); });
    }
}

// Particles are matched by the emitter name copied at birth, so this also works once the emitter
// is deleted.
void QVParticles::ClearParticles(std::optional<Name> emitterName) {
    for (int index = GetMaxParticles(); index >= 1; --index) {
        const auto particle = GetParticle(index);
        if (particle && (!emitterName || particle->emitterName == *emitterName)) {
            emptySlot(index);
        }
    }
    removeLeaving();
    if (!emitterName) particles_.clear();
    notice("--> Particles.ClearParticles()");
}

void QVParticles::CleanUp() {
    StopAutoUpdate();
    ClearParticles();
    // The copy keeps the walk valid while entries leave the list, and keeps each name alive during
    // its own deletion.
    for (const auto& field : std::vector(fields_.all())) {
        DeleteFXField(field->name);
    }
    for (const auto& type : std::vector(types_.all())) {
        DeleteParticleType(type->name);
    }
    for (const auto& emitter : std::vector(emitters_.all())) {
        DeleteEmitter(emitter->name);
    }
    lostTime_ = {};
    frozen_ = Frozen::no;
    particlesRendered_ = 0;
    cleanUpCalled_ = true;
    notice("--> Particles.CleanUp(): FINISHED.");
}

}  // namespace qv
