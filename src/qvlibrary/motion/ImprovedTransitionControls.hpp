#pragma once

#include <map>
#include <string>
#include <string_view>

#include "qvlibrary/motion/QVTransitionImproved.hpp"

namespace qv {

/// The own-engine tweens of one object, as its base class or its member. They die with it without
/// a word, so their hooks may capture `this`. An id that has no tween is ignored.
///
///     tweens_.startTransition("fill", ownTweens().to(fill_, {.xScale = 1, .time = 300ms}));
class ImprovedTransitionControls {
public:
    ImprovedTransitionControls() = default;
    ~ImprovedTransitionControls();

    /// Keeps a running tween, and cancels the one that had the id. Gives the id back.
    std::string startTransition(std::string id, const Ref<TransitionHandle>& handle);

    /// Keeps it under the first free position, "1", "2" and so on, and gives that. A position is
    /// free once nobody holds the tween kept there.
    std::string startTransition(const Ref<TransitionHandle>& handle);

    void pauseTransition(std::string_view id);
    void resumeTransition(std::string_view id);
    void cancelTransition(std::string_view id);

    void pauseAllTransitions() { forEachTween(&TransitionHandle::pause); }
    void resumeAllTransitions() { forEachTween(&TransitionHandle::resume); }
    void cancelAllTransitions() { forEachTween(&TransitionHandle::cancel); }

    /// Whether the tween of that id has not ended yet, paused or not.
    bool hasTransition(std::string_view id) const { return findRunning(id) != nullptr; }

private:
    Ref<TransitionHandle> findRunning(std::string_view id) const;
    void forEachTween(void (TransitionHandle::*operation)());

    std::map<std::string, std::weak_ptr<TransitionHandle>, std::less<>> qvtransitions_;
    Lifetime tweenOwner_;
};

}  // namespace qv
