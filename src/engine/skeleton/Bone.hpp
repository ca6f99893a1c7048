#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

/// A bone of one skeleton: its pose, and where that put it at the last `updateWorldTransform`.
///
/// A point of the bone reaches the world by being scaled, turned by `worldRotation`, mirrored by
/// the world flips and moved, in that order. Scales multiply axis by axis, so nothing is ever
/// sheared and every attachment can be shown by a plain display object.
struct Bone {
    const BoneData* data = nullptr;
    BonePose pose;

    double worldX = 0;
    double worldY = 0;
    double worldRotation = 0;
    double worldScaleX = 1;
    double worldScaleY = 1;
    bool worldFlipX = false;
    bool worldFlipY = false;

    Vec2 toWorld(double x, double y) const;

    /// Sets the world values from a pose on the parent.
    void place(const Bone& parent, const BonePose& local);
};

/// The angle that lies `weight` of the shorter way from one angle to another, in degrees.
double blendAngle(double from, double to, double weight);

}  // namespace engine
