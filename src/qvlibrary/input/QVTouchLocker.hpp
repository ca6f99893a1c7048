#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Keeps touches from what lies beneath. A group records one lock at a time: it covers the children
/// that the group has by then, and those that are inserted later stay live above it.
namespace qv::QVTouchLocker {

/// The margin with which contents lock themselves and their stack.
constexpr double kContentMargin = 8;

/// Replaces the group's lock by one over the visible screen.
void lockGlobalTouch(Group& group, double margin = 0);

/// Replaces the group's lock by one over the group's present bounds.
void lockLocalTouch(Group& group, double margin = 0);

/// Takes away the group's lock, whoever laid it.
void unlockTouch(Group& group);

/// As `lockGlobalTouch`; the handle takes this lock away, but not one that has replaced it.
Connection holdGlobalTouch(Group& group, double margin = 0);

// Free-standing lockers, which no group records: whoever makes one inserts and removes it.
Ref<Rect> newLocker(double margin, Size baseSize, Vec2 topLeft = {});
Ref<Rect> newGlobalLocker(double margin = 0);
Ref<Rect> newLocalLocker(const Group& group, double margin = 0);

}  // namespace qv::QVTouchLocker
