#pragma once

#include "qvlibrary/ads/networks/ReadyInterstitials.hpp"
#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// An interstitial network for the Windows phone: it downloads the page at its parameter "url"
/// once, and has the host show that at every display. The registry has no name for it.
class WPHtmlInterstitial : public AdNetworkModule {
public:
    explicit WPHtmlInterstitial(std::string id) : id_(std::move(id)) {}

    /// The one instance of a network name.
    static Ref<WPHtmlInterstitial> getInstance(const std::string& name);

    bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) override;

    void prepareInterstitial(const std::string& screen, AdAnswer answer) override;
    Ref<AdObject> getPreparedInterstitial(const std::string&) override { return ready_.held({}); }
    void displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) override;

private:
    std::string fileName() const { return id_ + ".html"; }
    void download();

    std::string id_;
    std::string targetUrl_;
    ReadyInterstitials ready_;
    Connection closeListener_;
    Connection download_;
};

}  // namespace qv
