#include "game/startup/Configuration.hpp"

#include "engine/native/DeviceInfo.hpp"

namespace game {
namespace {

void applyBuild(const Build& build) {
    require<ConfigQV>() = build.config;
    require<QVStore>() = build.store;
    require<QVRequireConfig>() = build.moduleNames;
    if (build.simulator) require<DeviceInfo>().simulator = true;
}

}  // namespace

void configure(const Build& build) {
    applyBuild(build);
}

}  // namespace game
