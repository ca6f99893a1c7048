#pragma once

#include "engine/native/EventAdPlugins.hpp"
#include "engine/time/Timers.hpp"
#include "qvlibrary/ads/networks/PluginNetwork.hpp"

namespace qv {

/// Interstitials, during which the back key is locked.
class QVLeadbolt : public AdNetworkModule {
public:
    bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) override;
    /// The network cannot load without its plug-in, so it is always there.
    bool isAvailable() const { return true; }

    void prepareInterstitial(const std::string& screen, AdAnswer answer) override;
    Ref<AdObject> getPreparedInterstitial(const std::string&) override { return ready_.held({}); }
    void displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) override;

private:
    static constexpr const char* kModule = "inapp";

    void onEvent(const std::string& phase);
    void close() const;

    Ref<LeadboltPlugin> plugin_ = requireAdPlugin<LeadboltPlugin>(LeadboltPlugin::kName);
    bool inited_ = false;
    ReadyInterstitials ready_;
    bool displayInterstitialCalled_ = false;  ///< And the plug-in has not shown it yet.
    Connection backKeyBlockerToken_;
    Timer unlock_;
    Lifetime lifetime_;
};

}  // namespace qv
