#include "qvlibrary/economy/achievements/QVAchievementsManager.hpp"

#include <algorithm>
#include <set>

#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/economy/SaveOnLeaving.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

std::set<std::string> eventsOf(const Achievement& achievement) {
    std::set<std::string> events;
    for (const auto& entry : achievement.conditions)
        events.insert(entry.first);
    for (const Conditions& group : achievement.sequentialConditions) {
        for (const auto& entry : group)
            events.insert(entry.first);
    }
    return events;
}

void announce(const AchievementsEvent& event) {
    require<AchievementsEvents>().emit(event);
}

}  // namespace

QVAchievementsManager::QVAchievementsManager(Config config) : config_(std::move(config)) {
    init();
    onLeaving_ = saveOnLeaving([this] { save(); });
}

void QVAchievementsManager::init() {
    load();
    clean();
    save();
    if (!require<QVSettingsFile>().readAs(config_.currentLevelKey, asCount)) setCurrentLevel(0);
    showBanner_ = true;
}

void QVAchievementsManager::load() {
    const Json stored = require<QVTableToDisk>().read(config_.json).value_or(nullptr);
    SavedValues values("QVAchievementsManager", stored, config_.json);
    table_ = asRecord(stored);
    int position = 0;
    for (Achievement& achievement : config_.achievements) {
        ++position;
        if (achievement.id.empty()) achievement.id = std::to_string(position);
        achievement.savedInfo =
            AchievementProgress::fromJson(field(table_, achievement.id), values);
    }
    values.keepAsideIfDamaged();
}

void QVAchievementsManager::save() {
    for (const Achievement& achievement : config_.achievements) {
        table_[achievement.id] = achievement.savedInfo.toJson();
    }
    require<QVTableToDisk>().write(table_, config_.json);
}

void QVAchievementsManager::reset() {
    buffer_.reset();
    table_ = Json::object();
    require<QVTableToDisk>().write(table_, config_.json);
    for (Achievement& achievement : config_.achievements)
        achievement.savedInfo = {};
    setCurrentLevel(0);
}

void QVAchievementsManager::clean() {
    std::ranges::for_each(config_.achievements, &Achievement::clean);
}

void QVAchievementsManager::postEvent(const std::string& event, double value) {
    const auto& byEvent = getCurrentAchievements().byEvent;
    const auto listening = byEvent.find(event);
    if (listening == byEvent.end()) return;
    Achievements met;
    for (Achievement* achievement : listening->second) {
        if (!achievement->completed() && achievement->update(event, value)) {
            met.push_back(achievement);
        }
    }
    if (!met.empty()) complete(met);
}

void QVAchievementsManager::complete(const Achievements& achievements) const {
    for (Achievement* achievement : achievements) {
        achievement->savedInfo.completed = true;
        analytics().sendEventHit("QV-Achievement", "Complete Achievement", achievement->id);
    }
    announce({.achievements = achievements, .showBanner = showBanner_});
}

int QVAchievementsManager::getCurrentLevel() const {
    return require<QVSettingsFile>().readAs(config_.currentLevelKey, asCount).value_or(0);
}

void QVAchievementsManager::setCurrentLevel(int level) {
    require<QVSettingsFile>().write(config_.currentLevelKey, level);
}

int QVAchievementsManager::totalLevels() const {
    int highest = 0;
    for (const auto& achievement : config_.achievements) {
        highest = std::max(highest, achievement.level);
    }
    return highest;
}

void QVAchievementsManager::updateLevel() {
    const int level = getCurrentLevel();
    const Achievements all = getAchievementsForLevel(level);
    if (all.empty() || !std::ranges::all_of(all, &Achievement::completed)) return;
    setCurrentLevel(level + 1);
    announce({.phase = AchievementsEvent::Phase::levelup});
}

Achievements QVAchievementsManager::getAchievementsForLevel(int level) {
    Achievements found;
    for (Achievement& achievement : config_.achievements) {
        if (achievement.level == level) found.push_back(&achievement);
    }
    return found;
}

const QVAchievementsManager::Buffer& QVAchievementsManager::getCurrentAchievements(bool reload) {
    if (reload || !buffer_) buffer_ = fillBuffer();
    return *buffer_;
}

QVAchievementsManager::Buffer QVAchievementsManager::fillBuffer() {
    Buffer buffer;
    if (!config_.achievementsBufferSize) return buffer;
    for (Achievement* achievement : getAchievementsForLevel(getCurrentLevel())) {
        if (achievement->completed()) continue;
        achievement->savedInfo.open = true;
        buffer.achievements.push_back(achievement);
        for (const auto& event : eventsOf(*achievement))
            buffer.byEvent[event].push_back(achievement);
        if (buffer.achievements.size() >= *config_.achievementsBufferSize) break;
    }
    return buffer;
}

Achievements QVAchievementsManager::getCurrentCompletedAchievements() {
    Achievements completed = getCurrentAchievements().achievements;
    std::erase_if(completed, std::not_fn(&Achievement::completed));
    return completed;
}

}  // namespace qv
