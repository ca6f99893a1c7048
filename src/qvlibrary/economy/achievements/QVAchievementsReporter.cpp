#include "qvlibrary/economy/achievements/QVAchievementsReporter.hpp"

#include "qvlibrary/economy/achievements/QVAchievementsManager.hpp"

namespace qv {

void QVAchievementsReporter::init() {
    listener_ = require<AchievementsEvents>().listen(
        [this](const AchievementsEvent& event) { report(event); });
}

void QVAchievementsReporter::report(const AchievementsEvent& event) const {
    for (const Achievement* achievement : event.achievements) {
        if (achievement->achievementID) {
            callIfSet(gameNetwork.unlockAchievement, *achievement->achievementID, event.showBanner);
        }
        if (achievement->facebookURL && socialNetwork.didLogin && socialNetwork.didLogin()) {
            callIfSet(socialNetwork.completeAchievement, *achievement->facebookURL);
        }
    }
}

}  // namespace qv
