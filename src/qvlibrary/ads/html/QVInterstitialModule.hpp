#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The older contract of an interstitial module, for a game that wires one in itself. As it stands
/// it does nothing, and never calls back.
class QVInterstitialModule {
public:
    using LoadedAdCallback = std::function<void(bool loaded)>;

    virtual ~QVInterstitialModule() = default;

    virtual void init(const Json& /*info*/, Action /*didClick*/, Action /*didClose*/) {}
    virtual void showInterstitial(const std::string& /*screen*/, LoadedAdCallback) {}
    virtual void cacheScreen(const std::string& /*screen*/) {}
    virtual void adsEnabled(bool /*enabled*/) {}
};

}  // namespace qv
