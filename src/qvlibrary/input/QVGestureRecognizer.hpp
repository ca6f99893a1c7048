#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

constexpr std::string_view kGestureEvent = "gesture";

enum class Gesture {
    kGestureTap,
    kGestureSwipeLeft,
    kGestureSwipeRight,
    kGestureSwipeUp,
    kGestureSwipeDown,
    kGestureSwipeUpperLeft,
    kGestureSwipeUpperRight,
    kGestureSwipeBottomLeft,
    kGestureSwipeBottomRight,
};
using enum Gesture;

/// "kTap", "kSwipeLeft" and so on.
std::string_view gestureName(Gesture gesture);

/// A finger's latest event, with what its movement amounts to so far.
struct GestureTouch : TouchEvent {
    std::optional<Gesture> gesture;
};

/// Turns the touches on a display object into taps and swipes of one or several fingers. A gesture
/// is reported as soon as every finger that takes part agrees on it.
class QVGestureRecognizer {
public:
    using TouchesById = std::map<int, GestureTouch>;

    struct Params {
        std::weak_ptr<DisplayObject> group;        ///< Its size bounds where a gesture may begin.
        std::weak_ptr<DisplayObject> parentGroup;  ///< The object that is listened to.

        /// May stop or destroy the recogniser.
        std::function<void(Gesture gesture, int numTouches, const TouchesById& touches)> callback;

        double minHorizontalDeltaForSwipe = 30;
        double verticalLimitForHorizontalSwipe = 20;
        double minVerticaDeltaForSwipe = 30;
        double horizontalLimitForVerticalSwipe = 20;
        double deltaLimitForTap = 10;
    };

    explicit QVGestureRecognizer(Params params) : params_(std::move(params)) {}
    QVGestureRecognizer(const QVGestureRecognizer&) = delete;
    QVGestureRecognizer& operator=(const QVGestureRecognizer&) = delete;

    /// Turns multitouch on, and takes every touch that reaches the parent.
    void start();

    void stop(bool keepMultiTouchEnabled = false);

private:
    void touchEventListener(const TouchEvent& event);
    void begin(const TouchEvent& event);
    std::optional<Gesture> swipeOf(const TouchEvent& event) const;
    std::optional<Gesture> tapOf(const TouchEvent& event) const;
    void analiseGestures();
    void resetRecognitionIfNeeded();

    Params params_;
    bool startRecognizing_ = false;
    TouchesById touches_;
    std::set<int> touchIDs_;  ///< The fingers that have come down here and not lifted.
    Connection listener_;
};

}  // namespace qv
