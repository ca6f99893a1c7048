#pragma once

#include "qvlibrary/economy/achievements/Achievement.hpp"

namespace qv {

struct QVAchievementsManagerConfig {
    std::vector<Achievement> achievements;

    /// How many unfinished achievements are tracked at once; without it, none.
    std::optional<std::size_t> achievementsBufferSize;

    std::string currentLevelKey = "QVAchievementsManagerCurrentLevel";
    std::string json = "QVAchievementsManagerFile.json";
};

/// Achievements of a manager, which last as long as it does.
using Achievements = std::vector<Achievement*>;

struct AchievementsEvent {
    enum class Phase { completed, levelup };

    Phase phase = Phase::completed;
    Achievements achievements;
    bool showBanner = false;
};

/// The "achievements" event of every manager: `require<AchievementsEvents>().listen(...)`.
struct AchievementsEvents : Event<const AchievementsEvent&> {};

/// Completes achievements as the game's events arrive. It tracks a small buffer of the current
/// level's unfinished ones, and saves their progress at start, on suspend and on exit.
class QVAchievementsManager {
public:
    using Config = QVAchievementsManagerConfig;

    struct Buffer {
        Achievements achievements;
        std::map<std::string, Achievements> byEvent;
    };

    explicit QVAchievementsManager(Config config = require<Config>());
    QVAchievementsManager(const QVAchievementsManager&) = delete;
    QVAchievementsManager& operator=(const QVAchievementsManager&) = delete;

    void init();
    void save();

    /// Forgets all progress and returns to level 0.
    void reset();

    /// Clears the progress of the conditions that do not persist.
    void clean();

    void postEvent(const std::string& event, double value);
    void forceCompleteAchievement(Achievement& achievement) { complete({&achievement}); }

    /// 0 until a level is stored; the start stores it.
    int getCurrentLevel() const;
    void setCurrentLevel(int level);

    /// The highest level that has an achievement.
    int totalLevels() const;

    /// Goes on to the next level once the current one is finished. The buffer stays as it is.
    void updateLevel();

    Achievements getAchievementsForLevel(int level);

    /// Completed achievements stay in the buffer until it is reloaded.
    const Buffer& getCurrentAchievements(bool reload = false);
    void updateCurrentAchievements() { getCurrentAchievements(true); }
    Achievements getCurrentCompletedAchievements();

    static double getAchievementCompletePercent(const Achievement& achievement) {
        return achievement.completePercent(Counting::all);
    }

    static double getPersistAchievementCompletePercent(const Achievement& achievement) {
        return achievement.completePercent(Counting::persistent);
    }

    void setShowBanner(bool show) { showBanner_ = show; }

private:
    void load();
    Buffer fillBuffer();
    void complete(const Achievements& achievements) const;

    Config config_;
    Json table_;  ///< As stored, so that the progress of achievements since removed is kept.
    std::optional<Buffer> buffer_;
    bool showBanner_ = true;
    Connection onLeaving_;
};

}  // namespace qv
