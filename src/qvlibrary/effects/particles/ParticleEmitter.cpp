/*
 * Turns emission rates into single births during a run. start resets each emission, update then
 * works out how many particles are due and calls back for each, and stop ends the run early or
 * after its last update. During a birth nextOutlet gives the place and direction, so the target is
 * followed before anything is born.
 */
#include "qvlibrary/effects/particles/ParticleEmitter.hpp"

namespace qv {

ParticleEmitter::ParticleEmitter(std::string name, const Params& params, const Color& markerColor)
    : name(std::move(name)),
      loop(params.loop),
      autoDestroy(params.autoDestroy),
      arrow_(add<Line>(-8, 0, 8, 0)) {
    arrow_->append(0, -24);
    arrow_->append(-8, 0);
    arrow_->setStrokeWidth(3);
    setMarkerColor(markerColor);
    setPosition(params.x, params.y);
    setRotation(params.rotation);
    setVisible(params.visible);
}

// A type that is attached during a run stays inactive until this sets it active. Channel 0 marks
// the run's sound as not yet played.
void ParticleEmitter::start(Millis now, bool oneShot) {
    active_ = true;
    startTime_ = now;
    oneShot_ = oneShot;
    soundChannel_ = 0;
    for (Emission& emission : emissions) {
        emission.particlesToEmit = 0;
        emission.active = true;
    }
}

void ParticleEmitter::stop() {
    if (sound.autoStop && soundChannel_ > 0) require<Audio>().stop(std::exchange(soundChannel_, 0));
    for (Emission& emission : emissions) {
        emission.active = false;
    }
    active_ = false;
}

bool ParticleEmitter::update(const ParticleTime& time,
                             const std::function<void(const Ref<ParticleType>&)>& bear) {
    followTarget();
    playSound(time.now);

    // Births are gathered first and made after the loop, since they call outside functions, which
    // could change the emissions while they are being walked.
    std::vector<std::pair<Ref<ParticleType>, int>> due;
    for (Emission& emission : emissions) {
        const Millis begin = startTime_ + emission.delay;
        if (!emission.active || begin >= time.now) continue;
        double& owed = emission.particlesToEmit;
        // Fractions carry over: 20 a second over 16 ms owes 0.32, so the fourth update reaches
        // 1.28, bears one and keeps 0.28. A one-shot run owes the whole rate at once.
        owed =
            oneShot_ ? emission.emissionRate : owed + time.elapsed.count() * emission.emissionRate;
        const int whole = static_cast<int>(std::max(owed, 0.0));
        owed -= whole;
        if (whole > 0) due.emplace_back(emission.type, whole);
        if (oneShot_ || begin + emission.duration < time.now) emission.active = false;
    }
    for (const auto& [type, count] : due) {
        for (int i = 0; i < count; ++i) {
            bear(type);
        }
    }

    // A type still waiting for its delay counts as active and keeps the run going; with no types
    // the run ends at its first update.
    return std::ranges::any_of(emissions, &Emission::active);
}

void ParticleEmitter::followTarget() {
    // Without a living target that has a parent, the emitter stays where it is.
    const auto followed = target.object.lock();
    if (!followed || !followed->parent() || !parent()) return;
    setPosition(parent()->contentToLocal(
        followed->parent()->localToContent(followed->position() + target.offset)));
    if (target.followRotation) setRotation(followed->rotation() + target.followRotationOffset);
}

void ParticleEmitter::playSound(Millis now) {
    if (!sound.sound || soundChannel_ != 0 || now - startTime_ <= sound.soundDelay) return;
    auto& audio = require<Audio>();
    if (sound.properties.channel > 0) audio.stop(sound.properties.channel);
    soundChannel_ = audio.play(sound.sound, sound.properties).channel;
}

EmissionShape::Outlet ParticleEmitter::nextOutlet() const {
    const auto outlet = shape_ ? shape_->pickOutlet() : EmissionShape::Outlet{};
    return {toParent().apply(outlet.point), rotation() + outlet.direction};
}

// The pointer leads into the vector, so attaching or detaching a type can invalidate it.
ParticleEmitter::Emission* ParticleEmitter::emissionOf(std::string_view typeName) {
    const auto found = std::ranges::find_if(
        emissions, [&](const Emission& emission) { return emission.type->name == typeName; });
    return found == emissions.end() ? nullptr : &*found;
}

int ParticleEmitter::detach(std::string_view typeName) {
    return static_cast<int>(std::erase_if(emissions, [&](const Emission& emission) {
        return typeName.empty() || emission.type->name == typeName;
    }));
}

void ParticleEmitter::discard() {
    emissions.clear();
    sound = {};
    target = {};
    removeAndReset(arrow_);
    setShape(nullptr);
}

void ParticleEmitter::setShape(Ref<EmissionShape> shape) {
    removeAndReset(shape_);
    shape_ = std::move(shape);
    if (shape_) insert(shape_);
}

}  // namespace qv
