/*
 * Defines the easing signature and the ready-made curves. A `Curve` pairs a plain shape function
 * with a form and can be called like an `Easing`, so the constants below can be stored wherever
 * one is expected. Being constexpr values that hold only a function pointer and an enum, they need
 * no set-up at start and are cheap to copy.
 */
#pragma once

#include <functional>

namespace engine {

/// The value at `time` of a move by `change` from `start` that lasts `duration`.
using Easing = std::function<double(double time, double duration, double start, double change)>;

namespace easing {

/// An easing made from a shape, which rises from 0 to 1 over the span from 0 to 1.
struct Curve {
    // `in` follows the shape, `out` its mirror image; `inOut` and `outIn` play one and then the
    // other, each in half the time and over half the distance.
    enum class Form { in, out, inOut, outIn };

    // Must be set before a call, as `at` does not test it for null.
    double (*shape)(double progress);
    Form form = Form::in;

    // Progress is not clamped here, so a value outside 0 to 1 goes to the shape as it is.
    double at(double progress) const;

    // With start 10, change 20 and `inQuad`, half the time gives 10 + 20 * 0.25 = 15. The duration
    // must not be 0, as 0 / 0 is not a number; the tweens pass at least 1 ms when they work out an
    // end value.
    double operator()(double time, double duration, double start, double change) const {
        return start + change * at(time / duration);
    }
};

namespace shapes {
double linear(double progress);
double sine(double progress);
double quad(double progress);
double cubic(double progress);
double quart(double progress);
double quint(double progress);
double expo(double progress);
double circ(double progress);
double back(double progress);
double elastic(double progress);
double bounce(double progress);
// Peaks at 1 half way and is back at 0 at the end, so a tween with it does not finish on its
// target.
double thereAndBack(double progress);
}  // namespace shapes

// Keeps the default form, since a straight line is the same in all four.
inline constexpr Curve linear{shapes::linear};

/// Reaches the target half way, and ends where it began.
inline constexpr Curve continuousLoop{shapes::thereAndBack};

inline constexpr Curve inSine{shapes::sine, Curve::Form::in};
inline constexpr Curve outSine{shapes::sine, Curve::Form::out};
inline constexpr Curve inOutSine{shapes::sine, Curve::Form::inOut};
inline constexpr Curve outInSine{shapes::sine, Curve::Form::outIn};

inline constexpr Curve inQuad{shapes::quad, Curve::Form::in};
inline constexpr Curve outQuad{shapes::quad, Curve::Form::out};
inline constexpr Curve inOutQuad{shapes::quad, Curve::Form::inOut};
inline constexpr Curve outInQuad{shapes::quad, Curve::Form::outIn};

inline constexpr Curve inCubic{shapes::cubic, Curve::Form::in};
inline constexpr Curve outCubic{shapes::cubic, Curve::Form::out};
inline constexpr Curve inOutCubic{shapes::cubic, Curve::Form::inOut};
inline constexpr Curve outInCubic{shapes::cubic, Curve::Form::outIn};

inline constexpr Curve inQuart{shapes::quart, Curve::Form::in};
inline constexpr Curve outQuart{shapes::quart, Curve::Form::out};
inline constexpr Curve inOutQuart{shapes::quart, Curve::Form::inOut};
inline constexpr Curve outInQuart{shapes::quart, Curve::Form::outIn};

inline constexpr Curve inQuint{shapes::quint, Curve::Form::in};
inline constexpr Curve outQuint{shapes::quint, Curve::Form::out};
inline constexpr Curve inOutQuint{shapes::quint, Curve::Form::inOut};
inline constexpr Curve outInQuint{shapes::quint, Curve::Form::outIn};

// Starts exactly at 0 and ends exactly at 1, as do the mirrored forms, because the shape forces
// its first value.
inline constexpr Curve inExpo{shapes::expo, Curve::Form::in};
inline constexpr Curve outExpo{shapes::expo, Curve::Form::out};
inline constexpr Curve inOutExpo{shapes::expo, Curve::Form::inOut};
inline constexpr Curve outInExpo{shapes::expo, Curve::Form::outIn};

inline constexpr Curve inCirc{shapes::circ, Curve::Form::in};
inline constexpr Curve outCirc{shapes::circ, Curve::Form::out};
inline constexpr Curve inOutCirc{shapes::circ, Curve::Form::inOut};
inline constexpr Curve outInCirc{shapes::circ, Curve::Form::outIn};

// Goes below the start before it rises: at 0.5 the shape is about -0.088. `outBack` mirrors this
// and passes the target before it settles, so the setter must accept values outside the range.
inline constexpr Curve inBack{shapes::back, Curve::Form::in};
inline constexpr Curve outBack{shapes::back, Curve::Form::out};
inline constexpr Curve inOutBack{shapes::back, Curve::Form::inOut};
inline constexpr Curve outInBack{shapes::back, Curve::Form::outIn};

// Swings about the start ever more widely, then ends on the target; `outElastic` swings about the
// target and dies down. Both leave the range on the way.
inline constexpr Curve inElastic{shapes::elastic, Curve::Form::in};
inline constexpr Curve outElastic{shapes::elastic, Curve::Form::out};
inline constexpr Curve inOutElastic{shapes::elastic, Curve::Form::inOut};
inline constexpr Curve outInElastic{shapes::elastic, Curve::Form::outIn};

// Hops up from the start, higher each time, but stays within the range. `outBounce` first touches
// the target at about 0.36 of the time, then falls back from it.
inline constexpr Curve inBounce{shapes::bounce, Curve::Form::in};
inline constexpr Curve outBounce{shapes::bounce, Curve::Form::out};
inline constexpr Curve inOutBounce{shapes::bounce, Curve::Form::inOut};
inline constexpr Curve outInBounce{shapes::bounce, Curve::Form::outIn};

}  // namespace easing
}  // namespace engine
