#pragma once

#include <optional>

#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/economy/experience/ExperiencePersistence.hpp"

namespace qv {

/// A level and the experience gathered inside it, which counts from 0 again in every level.
class QVExperienceManager {
public:
    struct Params {
        std::string id;  ///< Names its record and its signals.
        ExperiencePersistence::Factory persistentModel;
        int initialLevel = 0;
        int maxLevel = 0;

        /// What it takes, inside a level, to reach the next.
        std::function<double(int level)> experienceFunction;

        bool forceOneLevelPerTime = false;  ///< The excess of a gain is dropped.
        std::optional<std::string> analyticsEventAction;
    };

    struct Progress {
        double experience = 0;
        int level = 0;
        double experienceForNextLevel = 0;
    };

    explicit QVExperienceManager(Params params);

    /// Posted once for each level gained, each time with the level reached in the end.
    Signal<int> levelChanged() const {
        return Signal<int>{params_.id.c_str(), "QVExperienceLevelChanged"};
    }

    /// Not posted at the top level.
    Signal<Progress> experienceChanged() const {
        return Signal<Progress>{params_.id.c_str(), "QVExperienceExperienceChanged"};
    }

    int getLevel() const { return model_->getLevel(); }
    int getMaxLevel() const { return params_.maxLevel; }
    bool isMaxed() const { return getLevel() >= getMaxLevel(); }

    /// Starts that level with no experience.
    void setLevel(int level);
    void increaseLevel() { setLevel(getLevel() + 1); }
    void reset() { setLevel(params_.initialLevel); }

    double getExperience() const { return model_->getExperience(); }
    double getExperienceForLevel(int level) const { return params_.experienceFunction(level); }

    /// Since the start of level 1.
    double getAccumulatedExperience() const;

    void setExperience(double experience);
    void increaseExperience(double amount) { setExperience(getExperience() + amount); }

    /// Turns the stored experience into as many levels as it pays for, and saves.
    void update(bool notify);

private:
    Params params_;
    std::unique_ptr<ExperiencePersistence> model_;
};

}  // namespace qv
