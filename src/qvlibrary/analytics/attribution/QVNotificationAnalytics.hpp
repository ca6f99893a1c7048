#pragma once

#include "engine/base/Application.hpp"
#include "engine/time/Timers.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Reports each open through a notification, with the days since the application was closed, and
/// each open through a link from another of our applications.
class QVNotificationAnalytics {
public:
    void init();

private:
    void system(const SystemEvent& event);

    Connections listeners_;
    Timer forgetCloseTime_;
};

}  // namespace qv
