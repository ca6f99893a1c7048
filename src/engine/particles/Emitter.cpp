/*
 * Simulates and draws a cloud of textured particles whose positions are relative to the emitter.
 * Each simulation step moves and ages the living particles, drops those that have lived out their
 * lifespan and then, while emission is on, adds the new ones that are due. Starting, stopping and
 * pausing mostly set flags that the next step reads. Drawing changes no state: size, colour and
 * turn are worked out afresh from a particle's age.
 */
#include "engine/particles/Emitter.hpp"

#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Textures.hpp"
#include "engine/time/Frames.hpp"

namespace engine {
namespace {

double drawFrom(const Varying& varying) {
    // A fixed value returns early and takes no number from the random generator.
    if (varying.variance == 0) return varying.value;
    return varying.value + require<Random>().uniform(-varying.variance, varying.variance);
}

Color between(const Color& from, const Color& to, double part) {
    return {std::lerp(from.r, to.r, part), std::lerp(from.g, to.g, part),
            std::lerp(from.b, to.b, part), std::lerp(from.a, to.a, part)};
}

}  // namespace

Emitter::Emitter(EmitterParams params)
    : params_(std::move(params)),
      texture_(require<Textures>().open(params_.textureFileName)),
      stepping_(require<Frames>().simulate.listen([this] { step(); })) {
    // The count must not be negative, as it turns into an unsigned size here. emitDue never lets
    // the particles outnumber it, so the vector does not have to grow later.
    particles_.reserve(params_.maxParticles);
    if (params_.additive) setBlendMode(BlendMode::add);
}

void Emitter::start() {
    paused_ = false;
    // The clock restarts only if emission had ended. After a mere pause emitting_ is still true,
    // so the duration goes on from where it was.
    if (!std::exchange(emitting_, true)) elapsed_ = 0;
}

void Emitter::stop() {
    emitting_ = false;
    paused_ = false;
}

void Emitter::pause() {
    paused_ = true;
}

Emitter::State Emitter::state() const {
    if (paused_) return State::paused;
    return emitting_ ? State::playing : State::stopped;
}

void Emitter::onFinalize() {
    stepping_.disconnect();
    particles_.clear();
}

void Emitter::step() {
    if (paused_) return;
    const double seconds = Seconds(kStep).count();
    // Exponential decay makes the loss independent of the step length: a drag of 2 leaves exp(-1),
    // about 37%, of the speed after half a second, in however many steps.
    const double kept = std::exp(-params_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + params_.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
    }
    // The dead go before new ones are emitted, since emitDue counts the room they leave. It also
    // keeps age below lifespan for draw.
    std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifespan; });
    if (emitting_) emitDue(seconds);
}

void Emitter::emitDue(double seconds) {
    const double most = params_.maxParticles;
    // Without a rate of its own, 100 particles living 2 seconds give 50 a second. The lower bound
    // of one step avoids a division by zero.
    const double rate = params_.emissionRate > 0
                            ? params_.emissionRate
                            : most / std::max(params_.particleLifespan.value, seconds);
    // Capping the debt at the free room means that a full emitter saves up no burst for later. A
    // debt of 1.5 emits one particle and carries 0.5 over.
    owed_ = std::min(owed_ + rate * seconds, most - particleCount());
    while (owed_ >= 1) {
        owed_ -= 1;
        // A variance larger than the lifespan can draw zero or less. Such a particle uses up its
        // turn but is not kept, because draw divides by the lifespan.
        if (const Particle particle = newParticle(); particle.lifespan > 0) {
            particles_.push_back(particle);
        }
    }
    elapsed_ += seconds;
    if (params_.duration >= 0 && hasReached(Seconds(elapsed_), Seconds(params_.duration))) {
        emitting_ = false;
    }
}

Emitter::Particle Emitter::newParticle() const {
    const double heading = toRadians(drawFrom(params_.angle));
    const double speed = drawFrom(params_.speed);
    const Vec2 spread = params_.positionVariance;
    return {.position = {drawFrom({0, spread.x}), drawFrom({0, spread.y})},
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * speed,
            .lifespan = drawFrom(params_.particleLifespan),
            .rotation = drawFrom(params_.rotation),
            .spin = drawFrom(params_.spin),
            .flutter = drawFrom(params_.flutter),
            .startSize = drawFrom(params_.startSize),
            .finishSize = drawFrom(params_.finishSize),
            .tint = params_.palette.empty() ? Color{} : require<Random>().pick(params_.palette)};
}

void Emitter::draw(Canvas& canvas) const {
    const Size picture = texture_->contentSize();
    // The box is one unit wide, so a particle's size is its width: a 256 by 128 picture at size 16
    // is drawn 16 by 8.
    const Bounds box = centeredBox({1, picture.height / picture.width});
    for (const Particle& particle : particles_) {
        const double part = particle.age / particle.lifespan;
        const double size = std::max(0.0, std::lerp(particle.startSize, particle.finishSize, part));
        // Turning about the horizontal axis shows as a change of height: at 90 degrees the
        // particle is edge on, at 180 upside down.
        const double facing = std::cos(toRadians(particle.flutter * particle.age));
        const Color color = between(params_.startColor, params_.finishColor, part);
        canvas.quad(
            *texture_, kWholeTexture, box, color * particle.tint * fillColor(),
            Transform::placing(particle.position, particle.rotation + particle.spin * particle.age,
                               {size, size * facing}));
    }
}

std::vector<Description> Emitter::describe() const {
    if (particles_.empty()) return {};
    const auto boxOf = [](const Particle& particle) {
        return Transform::translation(particle.position)
            .apply(centeredBox({particle.startSize, particle.startSize}));
    };
    Bounds cloud = boxOf(particles_.front());
    for (const Particle& particle : particles_) {
        cloud = cloud.united(boxOf(particle));
    }
    return {{Description::Kind::file, params_.textureFileName, cloud}};
}

}  // namespace engine
