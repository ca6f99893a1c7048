#pragma once

#include "qvlibrary/ads/networks/PluginNetwork.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"

namespace qv {

/// Interstitials, with no parameters. On Android, the back key that closes one does not reach the
/// screens below.
class QVMobileCore : public PluginNetwork {
public:
    QVMobileCore() : PluginNetwork(findAdPlugin("QVNMobileCore")) {}

private:
    bool start(const Json&) override {
        if (!isAvailable()) return false;
        plugin().init({});
        serveInterstitials();
        if (plugin().offersRemoveBackKeyListener()) {
            plugin().registerRemoveBackKeyListener(guard([this] { backKey_.disconnect(); }));
        }
        return true;
    }

    void willCoverScreen() override {
        if (!platform().android || !plugin().offersRemoveBackKeyListener()) return;
        backKey_ = backKey().insertBackKeyListener([this] { backKey_.disconnect(); });
    }

    Connection backKey_;
};

}  // namespace qv
