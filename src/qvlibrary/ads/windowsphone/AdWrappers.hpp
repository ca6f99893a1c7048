#pragma once

#include "qvlibrary/ads/networks/PluginNetwork.hpp"
#include "qvlibrary/ads/windowsphone/WPAdWrapper.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv {

struct InMobiWrapper : WPAdWrapper {
    InMobiWrapper() : WPAdWrapper("WP8InMobi") {}
};

struct VmaxWrapper : WPAdWrapper {
    VmaxWrapper() : WPAdWrapper("WP8Vmax") {}
};

/// Has the host make the instances "WPAdx-1", "WPAdx-2" and so on, each with events of its own.
class AdxFactoryWrapper : public QVNAdPluginFactory {
public:
    std::string newInstance() override {
        std::string name = fmt::format("WPAdx-{}", ++instances_);
        WP8Bridge::call("WP8AdxFactory-new", {{"instanceName", name}});
        require<Plugins>().add(name, std::make_shared<WPAdWrapper>(name, "interstitialClosed"));
        return name;
    }

private:
    int instances_ = 0;
};

/// As `findAdPlugin`, but on a Windows phone that lacks the plug-in, the wrapper takes its name.
template <class Wrapper, class Interface = QVNAdPlugin>
Ref<Interface> findOrWrapAdPlugin(const std::string& name) {
    auto& plugins = require<Plugins>();
    if (platform().winphone && !plugins.find(name)) plugins.add(name, std::make_shared<Wrapper>());
    return findAdPlugin<Interface>(name);
}

}  // namespace qv
