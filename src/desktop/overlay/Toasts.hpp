#pragma once

#include <deque>

#include "desktop/overlay/Look.hpp"
#include "engine/time/Timers.hpp"
#include "engine/time/Tweens.hpp"

namespace desktop {

struct Toast {
    std::string title;
    std::string message;
    Action onTap;  ///< Without one, touches pass through the toast.
};

/// Short notices that slide in at the top of the screen and go by themselves, one after another.
class Toasts {
public:
    void show(Toast toast);

private:
    void drawNext();
    void slideOut();

    std::deque<Toast> waiting_;
    Ref<Group> view_;
    Tween slide_;
    Timer stay_;
};

}  // namespace desktop
