/*
 * Decides which object gets a finger's touches, and puts off the release of removed objects until
 * the release event of `Frames`. Focus is held weakly, so it keeps no object alive, and a finger's
 * own focus comes before the common one. Shutdown takes another path: `clear()` strips the
 * listeners from both trees and from the removed objects before it lets go of them.
 */
#include "engine/display/Stage.hpp"

#include "engine/time/Frames.hpp"

namespace engine {
namespace {

Ref<DisplayObject> ifLive(const std::weak_ptr<DisplayObject>& weak) {
    auto object = weak.lock();
    return object && object->isLive() ? object : nullptr;
}

}  // namespace

Stage::Stage()
    : Group(Root{}), release_(require<Frames>().release.listen([this] { releaseRemoved(); })) {}

Stage::~Stage() {
    clear();
}

void Stage::setFocus(DisplayObject& object) {
    globalFocus_ = object.ref();
}

void Stage::setFocus(DisplayObject& object, int touchId) {
    fingerFocus_[touchId] = object.ref();
}

void Stage::releaseFocus() {
    globalFocus_.reset();
}

void Stage::releaseFocus(int touchId) {
    fingerFocus_.erase(touchId);
}

void Stage::releaseEveryFocus() {
    globalFocus_.reset();
    fingerFocus_.clear();
}

void Stage::releaseFocus(const DisplayObject& object) {
    if (globalFocus_.lock().get() == &object) globalFocus_.reset();
    std::erase_if(fingerFocus_,
                  [&](const auto& held) { return held.second.lock().get() == &object; });
}

// A finger's own target that is gone or no longer live does not block the common focus; the lookup
// falls through to it.
Ref<DisplayObject> Stage::focus(int touchId) const {
    if (const auto found = fingerFocus_.find(touchId); found != fingerFocus_.end()) {
        if (auto object = ifLive(found->second)) return object;
    }
    return ifLive(globalFocus_);
}

void Stage::releaseRemoved() {
    // Finalizing and destroying may remove more.
    while (!removed_.empty()) {
        // The list is swapped out first, so removals made during this loop land in a fresh one and
        // get the next round. An object that was put back into a group meanwhile has a parent
        // again and is kept.
        for (const auto& object : std::exchange(removed_, {})) {
            if (!object->parent_) object->release();
        }
    }
}

void Stage::forget(const DisplayObject& object) {
    releaseFocus(object);
    std::erase_if(removed_, [&](const auto& removed) { return removed.get() == &object; });
}

void Stage::clear() {
    const auto removed = std::exchange(removed_, {});
    for (const auto& object : removed) {
        dropListeners(*object);
    }
    for (Group* root : std::initializer_list<Group*>{&overlay_, this}) {
        for (const auto& child : std::vector(root->children())) {
            dropListeners(*child);
        }
        root->dropChildren();
    }
}

void Stage::dropListeners(DisplayObject& object) {
    object.released_ = true;
    object.touch.clear();
    object.tap.clear();
    object.finalize.clear();
    if (const Group* group = object.asGroup()) {
        // Walks a copy, so the loop does not depend on the group's own list.
        for (const auto& child : std::vector(group->children())) {
            dropListeners(*child);
        }
    }
}

}  // namespace engine
