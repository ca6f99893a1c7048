/*
 * Sets the save version to 2 and attaches its fixture.
 */
#include "game/config/QVVersionConfig.hpp"

namespace game {

QVVersionConfig versionConfig() {
    return {.version = 2, .fixtures = {{2, FixtureByName{kVersion2FixturePath, "run"}}}};
}

}  // namespace game
