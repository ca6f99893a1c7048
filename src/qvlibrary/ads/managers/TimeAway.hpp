#pragma once

#include <functional>

#include "engine/base/Application.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// After more than this away, ads are counted in a new session.
constexpr Seconds kSuspendTimeToNewSession{1800};

/// Tells at every resume how many whole seconds the application has been suspended.
inline Connection listenToTimeAway(std::function<void(Seconds away)> onResume) {
    return require<Application>().system.listen(
        [onResume = std::move(onResume),
         suspendedAt = epochSeconds()](const SystemEvent& event) mutable {
            if (event.type == SystemEvent::Type::suspend) {
                suspendedAt = epochSeconds();
            } else if (event.type == SystemEvent::Type::resume) {
                onResume(std::chrono::seconds(epochSeconds() - suspendedAt));
            }
        });
}

}  // namespace qv
