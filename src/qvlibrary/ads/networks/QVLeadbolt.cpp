/*
 * Holds a single interstitial under an empty location and turns the plug-in's phases into answers,
 * closes and a back key lock. An ad is taken out of `ready_` before the module is shown, so the
 * same ad object cannot be displayed twice.
 */
#include "qvlibrary/ads/networks/QVLeadbolt.hpp"

#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"

namespace qv {

bool QVLeadbolt::init(const Json& networkParams, const TypeCallbacks& typeCallbacks) {
    // Callbacks are replaced even on a repeated call, while the plug-in is started once.
    if (const auto* callbacks = std::get_if<InterstitialCallbacks>(&typeCallbacks)) {
        ready_.callbacks = *callbacks;
    }
    if (inited_) return true;
    plugin_->start(asText(field(networkParams, "apiKey")).value_or(""));
    plugin_->init(lifetime_.guard([this](const AdPluginEvent& event) { onEvent(event.phase); }));
    inited_ = true;
    return true;
}

void QVLeadbolt::prepareInterstitial(const std::string&, AdAnswer answer) {
    ready_.prepare({}, std::move(answer), [this] { plugin_->loadModuleToCache(kModule); });
}

void QVLeadbolt::displayInterstitial(const Ref<AdObject>& ad, const std::string&) {
    if (!ready_.take(ad)) return;
    displayInterstitialCalled_ = true;
    plugin_->loadModule(kModule);
}

void QVLeadbolt::onEvent(const std::string& phase) {
    if (phase == "onModuleCached") {
        ready_.onLoaded(true, {});
    } else if (phase == "onModuleLoaded") {
        displayInterstitialCalled_ = false;
        if (!backKeyBlockerToken_) backKeyBlockerToken_ = backKey().lock();
    } else if (phase == "onModuleClosed") {
        // The back key that has closed the ad may still be on its way.
        unlock_ = Timer(5ms, [this] { backKeyBlockerToken_.disconnect(); });
        close();
    } else if (phase == "onModuleFailed") {
        // A failed load and a failed show arrive as the same phase. With a display pending, the
        // failure ends as a close; otherwise the prepare request is answered with null.
        std::exchange(displayInterstitialCalled_, false) ? close() : ready_.onLoaded(false, {});
    }
}

void QVLeadbolt::close() const {
    QVSafeCall::safeCall([this] { callIfSet(ready_.callbacks.close); });
}

}  // namespace qv
