#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Texture.hpp"
#include "engine/particles/EmitterParams.hpp"

namespace engine {

/// Throws particles from its position, from the moment it is made. They move with it, and take
/// neither room in its parent's box nor touches.
class Emitter : public DisplayObject {
public:
    enum class State { playing, paused, stopped };

    /// Throws a `FileError` when the texture is missing or no picture.
    explicit Emitter(EmitterParams params);

    /// Goes on after a pause; after a stop, emits for its whole duration again.
    virtual void start();

    /// Emits no more. The particles in the air live out their time.
    virtual void stop();

    /// Freezes the particles too.
    virtual void pause();

    State state() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const EmitterParams& params() const { return params_; }

    std::optional<Bounds> localBounds() const override { return std::nullopt; }
    void draw(Canvas& canvas) const override;
    std::vector<Description> describe() const override;

protected:
    void onFinalize() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double age = 0;
        double lifespan = 0;
        double rotation = 0;
        double spin = 0;
        double flutter = 0;
        double startSize = 0;
        double finishSize = 0;
        Color tint;
    };

    void step();
    void emitDue(double seconds);
    Particle newParticle() const;

    EmitterParams params_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double owed_ = 0;  ///< The part of a particle that earlier steps left over.
    bool emitting_ = true;
    bool paused_ = false;
    Connection stepping_;
};

}  // namespace engine
