#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

/// Reads the text of a skeleton file, multiplying every length by `scale`. A damaged file gives a
/// SkeletonError that names it. Only "bones" must be there:
///
///     {"skeleton": {"width": 400, "height": 200},
///      "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "flipX", "flipY",
///                 "length", "inheritRotation"}],
///      "slots": [{"name", "bone", "color": "rrggbbaa", "attachment": KEY, "additive"}],
///      "reaches": [{"name", "end": BONE, "target": BONE, "mix", "bend", "foreshortening"}],
///      "drawOrders": {NAME: [every slot, back to front]},
///      "skins": {"default" or NAME: {
///          "bones": {BONE: {"x", "y", "scale"}},
///          "slots": {SLOT: {KEY: {"name", "x", "y", "rotation", "scaleX", "scaleY"}}}}},
///      "animations": {NAME: {
///          "duration": seconds, by default the time of the last key,
///          "bones": {BONE: {"x", "y", "rotation", "scaleX", "scaleY", "flipX" or "flipY": CURVE}},
///          "reaches": {REACH: {"mix", "bend" or "foreshortening": CURVE}},
///          "slots": {SLOT: {"color": [[time, "rrggbbaa"]], "attachment": [[time, KEY or null]]}},
///          "drawOrder": [[time, NAME or null for the order of "slots"]],
///          "events": [[time, name] or [time, name, string value]]}}}
///
/// An attachment's name is its key unless it has one of its own. A CURVE is one number, or a list
/// of keys, each of which says how the value goes on to the next: [time, value] in a straight line,
/// [time, value, "hold"] not at all, [time, value, control, control] on a Bézier curve. Flips and
/// bends always hold.
std::shared_ptr<const SkeletonData> readSkeleton(std::string_view text, std::string_view fileName,
                                                 double scale = 1);

}  // namespace engine
