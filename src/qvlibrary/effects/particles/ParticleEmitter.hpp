#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/effects/particles/EmissionShape.hpp"
#include "qvlibrary/effects/particles/Particle.hpp"

namespace qv {

/// A place and a direction from which the attached particle types are thrown. Its particles go
/// into its parent, and take its alpha and scale at their birth.
class ParticleEmitter : public Group {
public:
    struct Params {
        double x = 0;
        double y = 0;
        double rotation = 0;
        bool visible = false;  ///< Of the direction marker.
        bool loop = false;
        bool autoDestroy = false;
    };

    /// How one type is emitted.
    struct Emission {
        Ref<ParticleType> type;
        double emissionRate = 0;  ///< A second; in a one-shot run, all at once.
        Millis duration{};
        Millis delay{};
        double particlesToEmit = 0;
        bool active = false;
    };

    /// Played once in each run.
    struct RunSound {
        Ref<Sound> sound;
        Millis soundDelay{};
        bool autoStop = false;
        PlayOptions properties{.channel = 1};
    };

    struct Target {
        std::weak_ptr<DisplayObject> object;
        bool followRotation = false;
        double followRotationOffset = 0;
        Vec2 offset;
    };

    ParticleEmitter(std::string name, const Params& params, const Color& markerColor);

    const std::string name;
    bool loop;
    bool autoDestroy;
    double scale = 1;
    std::vector<Emission> emissions;
    RunSound sound;
    Target target;
    Connection listener;  ///< To "particleKilled".

    bool active() const { return active_; }
    bool oneShot() const { return oneShot_; }
    void start(Millis now, bool oneShot);
    void stop();

    /// Follows the target, plays the sound and calls `bear` for each particle that is due. False
    /// once no attached type emits any more: the run is over.
    bool update(const ParticleTime& time,
                const std::function<void(const Ref<ParticleType>&)>& bear);

    /// Where, in its parent, and in which direction the next particle leaves.
    EmissionShape::Outlet nextOutlet() const;

    Emission* emissionOf(std::string_view typeName);

    /// The number of types that were removed: all of them for an empty name.
    int detach(std::string_view typeName);

    void setShape(Ref<EmissionShape> shape);
    void setMarkerColor(const Color& color) {
        if (arrow_) arrow_->setStrokeColor(color);
    }

    /// Lets go of its types, sound, target, marker and shape, for an emitter that is deleted.
    void discard();

private:
    void followTarget();
    void playSound(Millis now);

    Ref<Line> arrow_;
    Ref<EmissionShape> shape_;
    Millis startTime_{};
    int soundChannel_ = 0;
    bool active_ = false;
    bool oneShot_ = false;
};

}  // namespace qv
