#pragma once

#include <deque>

#include "desktop/overlay/Card.hpp"
#include "engine/input/Keys.hpp"
#include "engine/time/Tweens.hpp"

namespace desktop {

/// The host's modal cards, shown one at a time in the order in which they were asked for: the
/// program's alerts, and whatever a stand-in has to show. The back key ends one without a click.
class Dialogs {
public:
    Dialogs();

    /// The answer comes in a later step. A dialog without buttons ends at a tap beside it.
    void show(Alert alert, Illustration illustration = {});

    /// Null when none is open.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }

    /// Ends the open dialog with a button counted from 1, or with 0 for none.
    void answer(int button);

private:
    struct Entry {
        Alert alert;
        Illustration illustration;
    };

    void drawCurrent();
    bool onKey(const KeyEvent& event);

    std::deque<Entry> queue_;
    Ref<Group> view_;
    Tween popIn_;
    Connection keys_;
};

}  // namespace desktop
