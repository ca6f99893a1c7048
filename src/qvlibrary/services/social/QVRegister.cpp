#include "qvlibrary/services/social/QVRegister.hpp"

#include "engine/native/SocialPlugins.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

void QVRegister::registerInstall() {
    if (const auto plugin = require<Plugins>().find<SocialPlugin>(SocialPlugin::kName)) {
        require<Frames>().post([plugin] { plugin->publishInstall(); });
    }
}

}  // namespace qv
