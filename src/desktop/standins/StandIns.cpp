#include "desktop/standins/StandIns.hpp"

#include "desktop/standins/CloudStoreStandIn.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/native/Plugins.hpp"

namespace desktop {

using namespace engine;

void installStandIns() {
    auto& plugins = require<Plugins>();
    plugins.add(CloudStorePlugin::kName, std::make_shared<CloudStoreStandIn>());
}

}  // namespace desktop
