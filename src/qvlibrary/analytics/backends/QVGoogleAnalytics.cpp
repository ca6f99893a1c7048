#include "qvlibrary/analytics/backends/QVGoogleAnalytics.hpp"

#include "qvlibrary/analytics/NativeModule.hpp"
#include "qvlibrary/analytics/backends/QVGAWrapper.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace qv::QVGoogleAnalytics {

Ref<AnalyticsTracker> load() {
    if (storeFlags().microsoft) return std::make_shared<QVGAWrapper>();
    if (auto native = findNativeModule<AnalyticsTracker>()) return native;
    return std::make_shared<AnalyticsTracker>();
}

}  // namespace qv::QVGoogleAnalytics
