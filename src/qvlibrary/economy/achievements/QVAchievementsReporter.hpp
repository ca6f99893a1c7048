#pragma once

#include <functional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

struct AchievementsEvent;

/// Passes completed achievements on to the networks, which start-up hands in. A network that was
/// not handed in hears nothing.
class QVAchievementsReporter {
public:
    struct GameNetwork {
        std::function<void(const std::string& achievementID, bool showBanner)> unlockAchievement;
    };

    struct SocialNetwork {
        std::function<bool()> didLogin;
        std::function<void(const std::string& url)> completeAchievement;
    };

    GameNetwork gameNetwork;
    SocialNetwork socialNetwork;

    QVAchievementsReporter() { init(); }

    void init();
    void shutdown() { listener_.disconnect(); }

private:
    void report(const AchievementsEvent& event) const;

    Connection listener_;
};

}  // namespace qv
