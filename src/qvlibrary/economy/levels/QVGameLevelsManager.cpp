#include "qvlibrary/economy/levels/QVGameLevelsManager.hpp"

#include <algorithm>
#include <utility>

#include "qvlibrary/core/Assert.hpp"

namespace qv {

void QVGameLevelsManager::initWithParams(Params params) {
    place_ = {std::move(params.saveFilename), std::move(params.key)};
    levels_ = std::move(params.levels);
    state_ = place_.read();
    currentLevel_ = asInt(field(state_, "currentLevel")).value_or(params.initialLevel);

    const Json& saved = asList(field(state_, "levels"));
    for (std::size_t at = 0; at < levels_.size(); ++at) {
        GameLevel& level = levels_[at];
        if (at < saved.size() && saved[at].is_object()) level.savedInfos = saved[at];
        level.locked = asBool(field(level.savedInfos, "locked")).value_or(level.locked);
        level.index = static_cast<int>(at) + 1;
        if (at > 0) level.previousIndex = level.index - 1;
        if (at + 1 < levels_.size()) level.nextIndex = level.index + 1;
    }
    commit();
}

bool QVGameLevelsManager::setLevel(int index) {
    currentLevel_ = index;
    commit();
    return true;
}

bool QVGameLevelsManager::setLevel(const std::string& name) {
    const auto index = levelIndexByName(name);
    ensure(index, "ERROR : QVGameLevelsManager : setLevel - number expected got nil instead.");
    return setLevel(*index);
}

GameLevel* QVGameLevelsManager::getLevelForIndex(int index) {
    if (index < 1 || std::cmp_greater(index, levels_.size())) return nullptr;
    return &levels_[static_cast<std::size_t>(index - 1)];
}

GameLevel* QVGameLevelsManager::getLevelForName(const std::string& name) {
    const auto index = levelIndexByName(name);
    return index ? getLevelForIndex(*index) : nullptr;
}

std::optional<int> QVGameLevelsManager::levelIndexByName(const std::string& name) const {
    const auto found =
        std::ranges::find_if(levels_, [&](const GameLevel& level) { return level.name == name; });
    if (found == levels_.end()) return std::nullopt;
    return found->index;
}

void QVGameLevelsManager::setLevelLockedByIndex(int index, bool locked) {
    if (GameLevel* level = getLevelForIndex(index)) level->locked = locked;
    commit();
}

void QVGameLevelsManager::setLevelLockedByName(const std::string& name, bool locked) {
    if (const auto index = levelIndexByName(name)) setLevelLockedByIndex(*index, locked);
}

void QVGameLevelsManager::commit() {
    Json saved = asList(field(state_, "levels"));
    for (std::size_t at = 0; at < levels_.size(); ++at) {
        levels_[at].savedInfos["locked"] = levels_[at].locked;
        saved[at] = levels_[at].savedInfos;
    }
    state_["levels"] = std::move(saved);
    state_["currentLevel"] = currentLevel_;
    place_.write(state_);
}

bool QVGameLevelsManager::moveBy(int step, bool unlock) {
    GameLevel* target = getLevelForIndex(currentLevel_ + step);
    if (!target || (target->locked && !unlock)) return false;
    target->locked = false;
    return setLevel(target->index);
}

}  // namespace qv
