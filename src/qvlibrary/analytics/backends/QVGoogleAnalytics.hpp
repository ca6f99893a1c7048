#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/native/AnalyticsTracker.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv::QVGoogleAnalytics {

/// A release build's tracker: the native module or, on the Windows phone store, `QVGAWrapper`.
/// When the module is missing that is printed, and the tracker does nothing.
Ref<AnalyticsTracker> load();

}  // namespace qv::QVGoogleAnalytics
