/*
 * Turns a set of optional target values into a tween of a display object. Two tables pair each
 * parameter with the property of the object or of its mask that it drives, and `tweenSpec()` makes
 * a track for each parameter that is set. The tracks look the object up whenever they read or
 * write, so a tween does not keep its target alive.
 */
#include "engine/display/Transition.hpp"

#include "engine/display/DisplayObject.hpp"

namespace engine {
namespace {

// Ties a parameter to a getter and a setter through member pointers, so a further property needs
// only a row in the table.
struct ObjectProperty {
    std::optional<double> TweenParams::*target;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr ObjectProperty kObjectProperties[] = {
    {&TweenParams::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenParams::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenParams::xScale, &DisplayObject::xScale, &DisplayObject::setXScale},
    {&TweenParams::yScale, &DisplayObject::yScale, &DisplayObject::setYScale},
    {&TweenParams::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenParams::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&TweenParams::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&TweenParams::height, &DisplayObject::height, &DisplayObject::setHeight},
};

// Mask values are plain members, so one pointer serves for reading and writing.
struct MaskProperty {
    std::optional<double> TweenParams::*target;
    double Mask::*member;
};

constexpr MaskProperty kMaskProperties[] = {
    {&TweenParams::maskX, &Mask::x},
    {&TweenParams::maskY, &Mask::y},
    {&TweenParams::maskScaleX, &Mask::scaleX},
    {&TweenParams::maskScaleY, &Mask::scaleY},
    {&TweenParams::maskRotation, &Mask::rotation},
};

using WeakObject = std::weak_ptr<DisplayObject>;

// Once the object is gone, reading gives 0 and writing does nothing. The property is captured by
// reference, so it must come from a table that outlives the tween, as the constants above do.
TweenTrack trackOn(const WeakObject& weak, const ObjectProperty& property) {
    return {.get =
                [weak, &property] {
                    const auto object = weak.lock();
                    return object ? std::invoke(property.get, object) : 0;
                },
            .set =
                [weak, &property](double value) {
                    if (const auto object = weak.lock()) std::invoke(property.set, object, value);
                }};
}

// The lock ends on return, so the pointer is for immediate use and not for keeping. As it is
// fetched at each access, a mask that is replaced during the tween is followed.
Mask* maskOf(const WeakObject& weak) {
    const auto object = weak.lock();
    return object ? object->mask() : nullptr;
}

TweenTrack trackOn(const WeakObject& weak, const MaskProperty& property) {
    return {.get =
                [weak, &property] {
                    const Mask* mask = maskOf(weak);
                    return mask ? mask->*property.member : 0;
                },
            .set =
                [weak, &property](double value) {
                    if (Mask* mask = maskOf(weak)) mask->*property.member = value;
                }};
}

}  // namespace

TweenSpec tweenSpec(DisplayObject& target, TweenParams params) {
    // A common scale fills in only for an axis without its own: scale 2 with xScale 3 gives 3
    // across and 2 down. This has to come before the tracks are made, as the tables know nothing
    // of `scale`.
    if (!params.xScale) params.xScale = params.scale;
    if (!params.yScale) params.yScale = params.scale;

    TweenSpec spec{.time = params.time,
                   .delay = params.delay,
                   .easing = std::move(params.easing),
                   .iterations = params.iterations,
                   .onStart = std::move(params.onStart),
                   .onRepeat = std::move(params.onRepeat),
                   .onComplete = std::move(params.onComplete),
                   .onCancel = std::move(params.onCancel)};
    // Generic, so that one loop serves both tables; the type of the row picks the `trackOn`
    // overload.
    const auto addTracks = [&](const auto& properties) {
        for (const auto& property : properties) {
            const std::optional<double>& value = params.*property.target;
            // Tests for presence and not for zero: an alpha of 0 gets a track, while an unset one
            // leaves the property alone.
            if (!value) continue;
            TweenTrack& track = spec.tracks.emplace_back(trackOn(target.ref(), property));
            track.value = *value;
            track.delta = params.delta;
        }
    };
    addTracks(kObjectProperties);
    addTracks(kMaskProperties);
    return spec;
}

Tween tweenTo(DisplayObject& target, TweenParams params) {
    return Tween(tweenSpec(target, std::move(params)));
}

Tween tweenFrom(DisplayObject& target, TweenParams params) {
    TweenSpec spec = tweenSpec(target, std::move(params));
    // The spec has to be reversed before the tween takes it over.
    spec.reverse();
    return Tween(std::move(spec));
}

}  // namespace engine
