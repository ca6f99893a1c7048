#include "game/config/QVVersionConfig.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVRequire.hpp"

namespace game {
namespace {

DataFixture fixtureAt(std::string path) {
    return [path = std::move(path)] {
        const auto run = require<QVRequire>().load<DataFixture>(path);
        ensure(run, "ERROR : QVVersion : loadFixture - load method run not found!");
        return (*run)();
    };
}

}  // namespace

QVVersionConfig versionConfig() {
    return {.version = 2, .fixtures = {{2, fixtureAt(kVersion2FixturePath)}}};
}

}  // namespace game
