/*
 * Moves a player up a curve of experience thresholds and keeps the progress as one settings
 * record. Gains enter through `increaseExperience`, and `setCurrentExperience` then calls
 * `increaseLevel` for each threshold passed before it stores the remainder. Thresholds are
 * computed on demand from the progression and cached in `savedInfo_`, so even asking for one can
 * write the record. Listeners get a level event for each level climbed, then one experience event.
 */
#include "qvlibrary/economy/QVPlayerLevelManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv {
namespace {

using Params = QVPlayerLevelManager::Params;
using SavedInfo = QVPlayerLevelManager::SavedInfo;

// Both thresholds are needed: their difference is the first step, from which the progression goes
// on. With the default parameters level 1 stands at 0 and level 2 at 1500, a step of 1500.
SavedInfo newPlayer(const Params& params) {
    return {
        .currentLevel = params.initialLevel,
        .currentExperience = params.initialExperience,
        .experienceDeltaToLevelUp = params.initialExperienceToLevelUp - params.initialExperience,
        .experienceForLevel = {{params.initialLevel, params.initialExperience},
                               {params.initialLevel + 1, params.initialExperienceToLevelUp}}};
}

// Only the level and the experience are essential. Other unreadable fields fall back on a new
// player's values without the record counting as damaged.
bool holdsProgress(const Json& stored, const Params& params) {
    const auto level = asInt(field(stored, "currentLevel"));
    return level && *level >= params.minLevel && asNumber(field(stored, "currentExperience"));
}

/// Lays whatever can be read of a stored record over a new player's.
SavedInfo readSavedInfo(const Json& stored, SavedInfo info) {
    const auto read = [&](const char* key, double& value) {
        value = asNumber(field(stored, key)).value_or(value);
    };
    info.currentLevel = asInt(field(stored, "currentLevel")).value_or(info.currentLevel);
    read("currentExperience", info.currentExperience);
    read("currentExperienceDelta", info.currentExperienceDelta);
    read("experienceDeltaToLevelUp", info.experienceDeltaToLevelUp);
    // JSON keys are text, so each level is parsed back into a number. Entries that cannot be read
    // are skipped, and a stored threshold replaces the new player's for the same level.
    for (const auto& entry : asRecord(field(stored, "experienceForLevel")).items()) {
        const auto number = parseNumber(entry.key());
        const auto level = number ? asInt(*number) : std::nullopt;
        const auto threshold = asNumber(entry.value());
        if (level && threshold) info.experienceForLevel[*level] = *threshold;
    }
    return info;
}

// The parameters are written too, but `readSavedInfo` does not take them back: those given to the
// constructor apply. Thresholds do come back, so a changed progression affects only levels that
// are not cached yet.
Json toRecord(const SavedInfo& info, const Params& params) {
    Json record = {{"currentLevel", info.currentLevel},
                   {"currentExperience", info.currentExperience},
                   {"currentExperienceDelta", info.currentExperienceDelta},
                   {"experienceDeltaToLevelUp", info.experienceDeltaToLevelUp},
                   {"initialLevel", params.initialLevel},
                   {"minLevel", params.minLevel},
                   {"initialExperience", params.initialExperience},
                   {"initialExperienceToLevelUp", params.initialExperienceToLevelUp},
                   {"experienceProgression", params.experienceProgression.toJson()}};
    if (params.maxLevel) record["maxLevel"] = *params.maxLevel;
    for (const auto& [level, threshold] : info.experienceForLevel) {
        record["experienceForLevel"][std::to_string(level)] = threshold;
    }
    return record;
}

}  // namespace

QVPlayerLevelManager::QVPlayerLevelManager(Params params) : params_(std::move(params)) {
    const Json stored = require<QVSettingsFile>().read(params_.key);
    savedInfo_ = readSavedInfo(stored, newPlayer(params_));
    if (!stored.is_null() && !holdsProgress(stored, params_)) {
        keepTableAside("QVPlayerLevelManager", stored, params_.key);

        // From below the lowest level there would be no way up.
        if (getLevel() < params_.minLevel) savedInfo_ = newPlayer(params_);
    }
    // A first record is written with saving on; one that was already there is written back with
    // `dontSave` set.
    write(/*dontSave=*/!stored.is_null());
}

void QVPlayerLevelManager::setLevel(int level) {
    if (!allows(level)) return;
    savedInfo_.currentLevel = level;
    write();
}

bool QVPlayerLevelManager::increaseLevel() {
    const int next = getLevel() + 1;
    if (!allows(next)) return false;
    // Read before the level changes, because `getExperienceToLevelUp` depends on the current
    // level. Going from level 1 to 2 with the defaults, `threshold` is 1500 and `following` is
    // 1500 + 1500 * 1.32 = 3480, so the new level takes 1980.
    const double threshold = getExperienceToLevelUp();
    const double following = getExperienceForLevel(next + 1, next);
    savedInfo_.currentExperience = threshold;
    savedInfo_.currentExperienceDelta = 0;
    savedInfo_.experienceDeltaToLevelUp = following - threshold;
    setLevel(next);
    dispatchLevelUpEvent();
    return true;
}

// `fromLevel` matters only the first time a level is asked for; after that the cached threshold is
// given whatever the start.
double QVPlayerLevelManager::getExperienceForLevel(int level, std::optional<int> fromLevel) {
    auto& cache = savedInfo_.experienceForLevel;
    if (const auto known = cache.find(level); known != cache.end()) return known->second;
    const double threshold = calculateExperienceForLevel(level, fromLevel);
    cache[level] = threshold;
    write();
    return threshold;
}

double QVPlayerLevelManager::calculateExperienceForLevel(int level, std::optional<int> fromLevel) {
    const int start = fromLevel ? bounded(*fromLevel) : params_.initialLevel;
    const int before = fromLevel ? bounded(*fromLevel - 1) : params_.initialLevel;
    // This calls back into the cache, and the recursion ends at the initial level, whose threshold
    // `newPlayer` has put there. A `level` at or below `start` skips the loop and gets the start's
    // threshold.
    double threshold = getExperienceForLevel(start);
    const double step = threshold - getExperienceForLevel(before);
    for (int next = start + 1; next <= level; ++next) {
        threshold += params_.experienceProgression.stepTo(next, step);
    }
    return threshold;
}

void QVPlayerLevelManager::increaseExperience(double gain) {
    // The comparison also turns away NaN.
    if (gain >= 0) setCurrentExperience(getCurrentExperience() + gain, gain);
}

void QVPlayerLevelManager::setCurrentExperience(double experience,
                                                std::optional<double> experienceDelta) {
    // An infinite value would pass each threshold, and without a top level a rising curve would
    // never end the climb.
    if (!std::isfinite(experience)) return;
    // The threshold is asked for again on each pass, as the level may have changed. With the
    // defaults, 5000 at level 1 passes 1500 and 3480 and ends at level 3 with 1520 gained in it;
    // the event reports 1520, not the whole gain.
    for (bool climbing = true; climbing && experience >= getExperienceToLevelUp();) {
        double excess = experience - getExperienceToLevelUp();
        if (increaseLevel()) {
            // A curve that has stopped rising would give endless levels.
            climbing = params_.maxLevel || getExperienceDeltaToLevelUp() > 0;
        } else {
            // At the top level, with 3000 held and the next threshold at 3480, a gain of 700
            // overshoots by 220. The gap is 480, so 220 is kept and the total becomes 3220.
            // Without a gap the experience stays put, which also avoids a division by zero.
            const double gap = getExperienceToLevelUp() - getCurrentExperience();
            excess = gap > 0 ? std::fmod(excess, gap) : 0;
            climbing = false;
        }
        experience = getCurrentExperience() + excess;
        experienceDelta = excess;
    }
    // Must come before the total is replaced, since it needs the old one. After a climb the old
    // total is the new level's threshold and the delta is 0, so the sum is the gain within that
    // level.
    savedInfo_.currentExperienceDelta += experience - getCurrentExperience();
    savedInfo_.currentExperience = experience;
    write();
    dispatchExperienceChangedEvent(experienceDelta);
}

SavedInfo QVPlayerLevelManager::reset() {
    // The cached thresholds go as well and are computed afresh from the present parameters.
    SavedInfo previous = std::exchange(savedInfo_, newPlayer(params_));
    write();
    return previous;
}

void QVPlayerLevelManager::dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase,
                                                     std::optional<double> increasedExperience) {
    require<PlayerLevelEvents>().emit({.phase = phase,
                                       .target = this,
                                       .currentLevel = getLevel(),
                                       .currentExperience = getCurrentExperience(),
                                       .experienceToLevelUp = getExperienceToLevelUp(),
                                       .currentExperienceDelta = getExperienceDelta(),
                                       .experienceDeltaToLevelUp = getExperienceDeltaToLevelUp(),
                                       .increasedExperience = increasedExperience});
}

void QVPlayerLevelManager::dispatchLevelUpEvent() {
    dispatchLevelManagerEvent(PlayerLevelEvent::Phase::levelIncrease);
}

void QVPlayerLevelManager::dispatchExperienceChangedEvent(std::optional<double> gain) {
    dispatchLevelManagerEvent(PlayerLevelEvent::Phase::experienceIncrease, gain);
}

bool QVPlayerLevelManager::allows(int level) const {
    // Both limits are included. Without a top level, the level is compared with itself and passes.
    return level >= params_.minLevel && level <= params_.maxLevel.value_or(level);
}

int QVPlayerLevelManager::bounded(int level) const {
    return std::max(params_.minLevel, std::min(level, params_.maxLevel.value_or(level)));
}

void QVPlayerLevelManager::write(bool dontSave) const {
    require<QVSettingsFile>().write(params_.key, toRecord(savedInfo_, params_), dontSave);
}

}  // namespace qv
