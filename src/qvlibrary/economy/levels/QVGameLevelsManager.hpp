#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/economy/levels/SavePlace.hpp"

namespace qv {

struct GameLevel {
    std::optional<std::string> name;
    bool locked = false;  ///< A saved lock wins over the configured one.

    /// The level's saved record, to which the game may add; the next `commit` stores it.
    Json savedInfos = Json::object();

    // Its place in the list, from 1, which the manager fills in.
    int index = 0;
    std::optional<int> previousIndex;
    std::optional<int> nextIndex;
};

/// A list of levels that remembers which are locked and which is current. Indices count from 1.
class QVGameLevelsManager {
public:
    struct Params {
        std::string key = "QVGameLevelsManager";
        int initialLevel = 1;
        std::vector<GameLevel> levels;
        std::optional<std::string> saveFilename;  ///< A table of its own, in place of the key.
    };

    explicit QVGameLevelsManager(Params params) { initWithParams(std::move(params)); }

    /// Loads the saved state, completes it from the levels and writes it.
    void initWithParams(Params params);

    // Neither looks at bounds or locks. An unknown name fails an assertion.
    bool setLevel(int index);
    bool setLevel(const std::string& name);

    // Each gives null when there is no such level.
    GameLevel* getLevel() { return getLevelForIndex(currentLevel_); }
    GameLevel* getLevelForIndex(int index);
    GameLevel* getLevelForName(const std::string& name);
    std::optional<int> levelIndexByName(const std::string& name) const;

    // Each gives whether it moved: not past an end, nor to a locked level without `unlock`.
    bool goToNextLevel(bool unlock = false) { return moveBy(1, unlock); }
    bool goToPreviousLevel(bool unlock = false) { return moveBy(-1, unlock); }

    void setLevelLockedByIndex(int index, bool locked);
    void setLevelLockedByName(const std::string& name, bool locked);

    void commit();

private:
    bool moveBy(int step, bool unlock);

    SavePlace place_;
    std::vector<GameLevel> levels_;
    int currentLevel_ = 1;
    Json state_;  ///< As stored, so that the records of levels since removed are kept.
};

}  // namespace qv
