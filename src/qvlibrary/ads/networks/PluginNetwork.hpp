#pragma once

#include <optional>
#include <string>

#include "engine/base/Console.hpp"
#include "engine/native/QVNAdPlugin.hpp"
#include "qvlibrary/ads/networks/BannerSlot.hpp"
#include "qvlibrary/ads/networks/ReadyInterstitials.hpp"
#include "qvlibrary/ads/networks/ReadyVideo.hpp"
#include "qvlibrary/core/QVRequire.hpp"

namespace qv {

/// The plug-in of that name; null, with a line on the console, when the build lacks it.
template <class Interface = QVNAdPlugin>
Ref<Interface> findAdPlugin(std::string_view name) {
    auto plugin = require<Plugins>().find<Interface>(name);
    if (!plugin) printLine("Engine Enterprise: {} missing.", name);
    return plugin;
}

/// The plug-in of a network that cannot load without it; throws when the build lacks it.
template <class Interface>
Ref<Interface> requireAdPlugin(const std::string& name) {
    auto plugin = require<Plugins>().find<Interface>(name);
    if (!plugin) throw ModuleNotFound(name);
    return plugin;
}

/// A network over one native ad plug-in. A subclass starts the plug-in and says what it serves;
/// a request for anything else fails at once.
class PluginNetwork : public AdNetworkModule {
public:
    bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) final;
    /// Whether the native side is there.
    bool isAvailable() const { return plugin_ != nullptr; }

    void showBanner(Vec2 position, AnchorPoint anchorPoint, BannerAnswer answer) override;
    void hideBanner() override;

    void prepareInterstitial(const std::string& screen, AdAnswer answer) override;
    Ref<AdObject> getPreparedInterstitial(const std::string& screen) override;
    void displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) override;
    bool validateCache(const Ref<AdObject>& ad) override;

    void prepareIncentivizedInterstitial(AdAnswer answer) override;
    void showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) override;

protected:
    enum class Locations { one, perScreen };

    /// The plug-in may be null.
    explicit PluginNetwork(Ref<QVNAdPlugin> plugin) : plugin_(std::move(plugin)) {}

    /// Checks the parameters and starts the plug-in, if there is one. Gives whether it did; it is
    /// not called again after that.
    virtual bool start(const Json& networkParams) = 0;

    /// Hands the callbacks of one ad type to the plug-in, which is there.
    virtual void registerCallbacks(const TypeCallbacks& typeCallbacks);

    /// Whether the manager of that type hears of the clicks on its ads.
    virtual bool reportsClicks(AdType /*type*/) const { return true; }

    // For `start`, once the plug-in is known to be there.
    void setAutorefresh(const Json& networkParams);
    void serveBanners(Size nativeSize, BannerRequest request = {});
    void serveInterstitials(Locations locations = Locations::one);
    void serveVideos();
    void postVideoSignals();

    /// For the networks that offer `simulateAutoCache`.
    void keepVideoReady(AdType networkType);

    // How a load is asked for; its report goes to `interstitials()` or `video()`.
    virtual void requestInterstitial(const AdLocation& location);
    virtual void requestVideo();

    // Around every interstitial and video, before the manager hears that it has closed.
    virtual void willCoverScreen() {}
    virtual void didUncoverScreen() {}

    QVNAdPlugin& plugin() const { return *plugin_; }
    ReadyInterstitials& interstitials() { return interstitials_; }
    ReadyVideo& video() { return video_; }

    /// Wraps a callback for the plug-in, which outlives the network.
    template <class Callback>
    auto guard(Callback callback) const {
        return lifetime_.guard(std::move(callback));
    }

private:
    AdLocation locationOf(const AdLocation& screen) const;

    Ref<QVNAdPlugin> plugin_;
    bool inited_ = false;

    std::optional<BannerSlot> banner_;
    std::optional<Locations> locations_;  ///< Nothing unless it serves interstitials.
    ReadyInterstitials interstitials_;
    bool servesVideos_ = false;
    bool keepsVideoReady_ = false;
    ReadyVideo video_;
    Lifetime lifetime_;
};

}  // namespace qv
