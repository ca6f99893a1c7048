#include "desktop/standins/StandIns.hpp"

#include "engine/base/Runtime.hpp"
#include "engine/native/Plugins.hpp"

namespace desktop {

using namespace engine;

void installStandIns() {
    [[maybe_unused]] auto& plugins = require<Plugins>();
}

}  // namespace desktop
