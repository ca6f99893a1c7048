#pragma once

#include <vector>

#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/widgets/controls/DPadButton.hpp"

namespace qv {

inline constexpr char kDPadLeft[] = "kDPadLeft";
inline constexpr char kDPadUp[] = "kDPadUp";
inline constexpr char kDPadRight[] = "kDPadRight";
inline constexpr char kDPadDown[] = "kDPadDown";

struct DPadEvent {
    enum class Phase { pressed, moved, released };

    Phase phase = Phase::pressed;
    std::string button;               ///< The button's id.
    DisplayObject* target = nullptr;  ///< The pad; for a repeat, the button.
};

inline const Signal<DPadEvent> kDPadEvent{"dPad"};

/// A four-way pad. Its diagonals divide it into the four directions, a finger may slide from one to
/// another, and each finger holds at most one. It announces them on the shared bus.
class QVDPad : public Group, public TimerControls {
public:
    struct Buttons {
        DPadButton::Params left;
        DPadButton::Params up;
        DPadButton::Params right;
        DPadButton::Params down;
        std::optional<ImageStyle> center;
    };

    struct Params {
        double x = centerX() - 160;
        double y = centerY() + 75;
        double padding = 0;                   ///< Takes touches this far round the pictures too.
        std::optional<Millis> holdDelayTime;  ///< Repeats need both times.
        std::optional<Millis> holdRefreshTime = 75ms;
        std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchors.
        double anchorX = 0.5;
        double anchorY = 0.5;
        Buttons buttons;
    };

    explicit QVDPad(const Params& params);

    /// Null when no button has that id.
    Ref<DPadButton> button(std::string_view id) const;

    /// The button of the direction in which a point of the screen lies; null off the pad.
    Ref<DPadButton> buttonAt(double x, double y) const;

    // These three announce nothing. A button stays pressed until the last finger on it lets go.
    bool pressButton(DPadButton& button, int touchId);
    void releaseButton(int touchId);
    void releaseAllButtons();

    bool onButtonTouch(const TouchEvent& event);

    /// Announces the newest press again.
    void refresh();

    void startHoldDelay();
    void stopHoldDelay();
    void resetHoldDelay();
    void startHoldRefresh();
    void stopHoldRefresh();

    std::optional<Millis> holdDelayTime;
    std::optional<Millis> holdRefreshTime;

private:
    struct Press {
        int touchId;
        Ref<DPadButton> button;
    };

    void onFinalize() override { releaseAllButtons(); }

    Ref<DPadButton> heldBy(int touchId) const;
    void announce(DPadEvent::Phase phase, const DPadButton& button);

    Ref<DPadButton> left_;
    Ref<DPadButton> up_;
    Ref<DPadButton> right_;
    Ref<DPadButton> down_;
    std::vector<Press> presses_;  ///< Oldest first.
};

}  // namespace qv
