#pragma once

#include <map>
#include <optional>
#include <string>

#include "qvlibrary/economy/ExperienceProgression.hpp"

namespace qv {

class QVPlayerLevelManager;

struct PlayerLevelEvent {
    enum class Phase { levelIncrease, experienceIncrease };

    Phase phase = Phase::levelIncrease;
    const QVPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    double experienceToLevelUp = 0;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
    std::optional<double> increasedExperience;
};

/// The "playerLevel" event of every level manager: `require<PlayerLevelEvents>().listen(...)`.
struct PlayerLevelEvents : Event<const PlayerLevelEvent&> {};

/// A player's level and experience, kept in the settings and written at every change. A threshold
/// is the total experience at which a level is reached; each is computed once and then kept.
class QVPlayerLevelManager {
public:
    struct Params {
        std::string key = "QVPlayerLevelManager";
        int initialLevel = 1;
        int minLevel = 0;
        std::optional<int> maxLevel;  ///< Unbounded when absent.
        double initialExperience = 0;
        double initialExperienceToLevelUp = 1500;
        ExperienceProgression experienceProgression;
    };

    struct SavedInfo {
        int currentLevel = 0;
        double currentExperience = 0;
        double currentExperienceDelta = 0;
        double experienceDeltaToLevelUp = 0;
        std::map<int, double> experienceForLevel;
    };

    explicit QVPlayerLevelManager(Params params);

    int getLevel() const { return savedInfo_.currentLevel; }
    bool isMaxed() const { return params_.maxLevel && getLevel() >= *params_.maxLevel; }

    /// Changes the level alone. One outside the limits is ignored.
    void setLevel(int level);

    /// Goes to the start of the next level; false when there is none.
    bool increaseLevel();

    double getCurrentExperience() const { return savedInfo_.currentExperience; }

    /// The experience gained within the current level, and what the whole level takes.
    double getExperienceDelta() const { return savedInfo_.currentExperienceDelta; }
    double getExperienceDeltaToLevelUp() const { return savedInfo_.experienceDeltaToLevelUp; }

    /// The next level's threshold.
    double getExperienceToLevelUp() { return getExperienceForLevel(getLevel() + 1, getLevel()); }

    double getExperienceForLevel(int level, std::optional<int> fromLevel = {});

    /// Follows the progression from a level, the initial one unless given, with the step that led
    /// to that level.
    double calculateExperienceForLevel(int level, std::optional<int> fromLevel = {});

    /// Climbs as many levels as the gain reaches. At the top level, experience stays short of the
    /// next threshold: only the gain modulo the distance to it counts. A loss is ignored.
    void increaseExperience(double gain);

    /// `experienceDelta` is the gain that the event reports.
    void setCurrentExperience(double experience, std::optional<double> experienceDelta = {});

    /// Starts a new player, without an event, and gives the old one's record.
    SavedInfo reset();

    void dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase,
                                   std::optional<double> increasedExperience = {});
    void dispatchLevelUpEvent();
    void dispatchExperienceChangedEvent(std::optional<double> gain);

private:
    bool allows(int level) const;
    int bounded(int level) const;
    void write(bool dontSave = false) const;

    Params params_;
    SavedInfo savedInfo_;
};

}  // namespace qv
