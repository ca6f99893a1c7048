/*
 * Keeps tweens under string ids and passes pause, resume and cancel on to them. The map holds weak
 * pointers, so it does not prolong a tween's life, and a lookup has to lock the pointer and check
 * that the tween has not ended. Hooks can run inside these calls, and may change the map or
 * destroy the owner.
 */
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"

namespace qv {

ImprovedTransitionControls::~ImprovedTransitionControls() {
    // Abandoning runs no hooks, which could otherwise reach into an owner that is half destroyed.
    forEachTween(&TransitionHandle::abandon);
}

std::string ImprovedTransitionControls::startTransition(std::string id,
                                                        const Ref<TransitionHandle>& handle) {
    // A cancel hook may destroy this object. Once `owner` has expired, no member may be touched,
    // only the parameters.
    const auto owner = tweenOwner_.watch(this);
    cancelTransition(id);
    if (owner.expired()) {
        handle->abandon();
        return id;
    }

    // The cancel hook may have started another tween under the id; this later one replaces it.
    if (const auto other = findRunning(id)) other->abandon();
    qvtransitions_[id] = handle;
    return id;
}

std::string ImprovedTransitionControls::startTransition(const Ref<TransitionHandle>& handle) {
    // A position stays taken while someone holds its tween, ended or not.
    std::erase_if(qvtransitions_, [](const auto& entry) { return entry.second.expired(); });
    // With "1" and "3" taken, the new tween gets "2".
    int position = 1;
    while (qvtransitions_.contains(std::to_string(position))) {
        ++position;
    }
    return startTransition(std::to_string(position), handle);
}

void ImprovedTransitionControls::pauseTransition(std::string_view id) {
    if (const auto handle = findRunning(id)) handle->pause();
}

void ImprovedTransitionControls::resumeTransition(std::string_view id) {
    if (const auto handle = findRunning(id)) handle->resume();
}

void ImprovedTransitionControls::cancelTransition(std::string_view id) {
    if (const auto handle = findRunning(id)) handle->cancel();
}

Ref<TransitionHandle> ImprovedTransitionControls::findRunning(std::string_view id) const {
    const auto found = qvtransitions_.find(id);
    const auto handle = found == qvtransitions_.end() ? nullptr : found->second.lock();
    return handle && !handle->hasEnded() ? handle : nullptr;
}

void ImprovedTransitionControls::forEachTween(void (TransitionHandle::*operation)()) {
    // The loop walks a copy, since a hook may add or erase entries meanwhile.
    for (const auto& [id, tween] : std::map(qvtransitions_)) {
        if (const auto handle = tween.lock()) std::invoke(operation, *handle);
    }
}

}  // namespace qv
