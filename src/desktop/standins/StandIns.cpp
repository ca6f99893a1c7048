#include "desktop/standins/StandIns.hpp"

#include "desktop/standins/CloudStoreStandIn.hpp"
#include "desktop/standins/NativeInfoStandIn.hpp"
#include "desktop/standins/ProgressDialogStandIn.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/native/Plugins.hpp"

namespace desktop {

using namespace engine;

void installStandIns() {
    auto& plugins = require<Plugins>();
    plugins.add(NativeInfoPlugin::kName, std::make_shared<NativeInfoStandIn>());
    plugins.add(ProgressDialogPlugin::kName, std::make_shared<ProgressDialogStandIn>());
    plugins.add(CloudStorePlugin::kName, std::make_shared<CloudStoreStandIn>());
}

}  // namespace desktop
