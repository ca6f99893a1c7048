#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

class QVPowerBar;

struct PowerBarEvent {
    enum class Phase { start, pause, resume, stop };

    QVPowerBar* target = nullptr;
    Phase phase = Phase::start;
    double value = 0;
};

inline const Signal<PowerBarEvent> kPowerBarEvent{"powerBar"};

/// A meter whose marker runs to and fro along a picture. Where it stops gives a value from 0 to
/// 100, which is announced on the shared bus.
class QVPowerBar : public Group, public ImprovedTransitionControls {
public:
    struct Params {
        ImageStyle backgroundImage;
        ImageStyle markerImage;

        // Whichever way the marker runs, left and top are added to the start of its run, and right
        // and bottom are taken from the end.
        double markerInsetLeft = 0;
        double markerInsetTop = 0;
        double markerInsetRight = 0;
        double markerInsetBottom = 0;

        double speed = 0.25;      ///< In units a millisecond.
        int animationTimes = 10;  ///< The legs of a full run.
        Vec2 orientation{0, 1};   ///< Each sign gives the run's direction on that axis.
    };

    /// Throws when either picture is missing.
    explicit QVPowerBar(const Params& params);

    /// Runs until no leg is left, or until `finalCount` are; in that case it then glides to
    /// `finalValue`. A run that is under way is replaced.
    void start(std::optional<int> finalCount = {}, std::optional<double> finalValue = {});

    /// Makes that many legs, glides to the value and stops.
    void startWithValue(double value, int animationCount = 0);

    void stop();
    void pause();
    void resume();

    // Both move the marker at once, and announce nothing.
    void reset() { setValue(0); }
    void setValue(double value) { marker_->setPosition(getMarkerPositionForValue(value)); }

    /// 0 on a run of no length.
    double getValue() const;
    Vec2 getMarkerPositionForValue(double value) const;

    void animateMarker(double x, double y, Action onComplete = {});

    DisplayObject& marker() const { return *marker_; }

    double speed;
    int animationTimes;

private:
    struct Run {
        int legsLeft;
        bool outward;
        std::optional<int> finalCount;
        std::optional<double> finalValue;
    };

    void onFinalize() override { cancelAllTransitions(); }

    void runLeg(Run run);
    void announce(PowerBarEvent::Phase phase);

    Ref<DisplayObject> marker_;
    Vec2 initial_;
    Vec2 final_;
};

}  // namespace qv
