#include "qvlibrary/economy/experience/QVExperienceManager.hpp"

#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {

QVExperienceManager::QVExperienceManager(Params params) : params_(std::move(params)) {
    ensure(params_.persistentModel, "ERROR : ExperienceManager : Missing persistentModel");
    ensure(!params_.id.empty(), "ERROR : ExperienceManager : Missing ExperienceManager id");
    model_ = params_.persistentModel(params_.id, params_.initialLevel);
}

void QVExperienceManager::setLevel(int level) {
    const int previous = getLevel();
    model_->setLevel(level);
    model_->setExperience(0);
    model_->save();
    for (int passed = previous; passed < level; ++passed) {
        sharedBus().notify(levelChanged(), level);
        if (const auto& action = params_.analyticsEventAction) {
            analytics().sendEventHit("QV-Experience", *action, std::to_string(level), level);
        }
    }
}

double QVExperienceManager::getAccumulatedExperience() const {
    double total = getExperience();
    for (int level = 1; level < getLevel(); ++level) {
        total += getExperienceForLevel(level);
    }
    return total;
}

void QVExperienceManager::setExperience(double experience) {
    model_->setExperience(experience);
    update(true);
}

void QVExperienceManager::update(bool notify) {
    if (getExperience() < 0) return setExperience(0);

    while (!isMaxed()) {
        const double excess = getExperience() - getExperienceForLevel(getLevel());
        if (excess < 0) break;
        increaseLevel();
        if (params_.forceOneLevelPerTime) return;
        model_->setExperience(excess);
        notify = true;
    }
    model_->save();
    if (notify && !isMaxed()) {
        sharedBus().notify(experienceChanged(),
                           {getExperience(), getLevel(), getExperienceForLevel(getLevel())});
    }
}

}  // namespace qv
