#pragma once

#include <map>
#include <string>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// A grey screen in place of an interstitial, which takes about two seconds to load for a screen.
class QVDummyInterstitial : public AdNetworkModule, private TimerControls {
public:
    bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) override;

    /// The library draws it, so it is always there.
    bool isAvailable() const { return true; }

    void prepareInterstitial(const std::string& screen, AdAnswer answer) override;
    Ref<AdObject> getPreparedInterstitial(const std::string& screen) override;
    void displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) override;

    /// None survives a long suspension.
    bool validateCache(const Ref<AdObject>& ad) override;

private:
    Action close_;
    std::map<std::string, Ref<AdObject>> prepared_;
};

}  // namespace qv
