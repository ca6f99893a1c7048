#pragma once

#include <optional>

#include "engine/particles/Emitter.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

class QVEmitter;

struct EmitterEvent {
    enum class Phase {
        stopped,  ///< It emits no more.
        ended     ///< Its last particle has died.
    };

    Phase phase = Phase::stopped;
    QVEmitter* target = nullptr;
};

/// An emitter that says when it is over. Like any other it emits from the moment it is made, but it
/// announces nothing until it has been started by hand.
class QVEmitter : public Emitter, public TimerControls {
public:
    struct OnComplete {
        Action callback;
        bool keepAlive = false;  ///< The emitter stays in the display afterwards.
    };

    /// `lifespan` is how long after its stop the emitter's last particle has died.
    QVEmitter(EmitterParams params, Seconds lifespan)
        : Emitter(std::move(params)), lifespan_(lifespan) {}

    Event<const EmitterEvent&> emitter;

    void start() override;
    void stop() override;
    void pause() override;
    void resume();

    /// Absent before the first start; false after a stop or the end.
    std::optional<bool> started() const { return started_; }

    /// At the next end, calls back and removes the emitter.
    void addOnCompleteToEmmiter(OnComplete params);

protected:
    void onFinalize() override;

private:
    void announceStop();
    void post(EmitterEvent::Phase phase);

    Seconds lifespan_;
    std::optional<bool> started_;
    std::vector<OnComplete> onComplete_;
};

}  // namespace qv
