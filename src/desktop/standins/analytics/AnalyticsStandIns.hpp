#pragma once

#include "engine/native/Plugins.hpp"

/// Stand-ins for the analytics services. Nothing leaves the machine: each notes its calls in the
/// journal, without their keys.
namespace desktop {

/// The native tracker ("analytics") and the Windows phone's client ("webAnalytics").
void addTrackerStandIns(engine::Plugins& plugins);

/// "flurry", "appEvents", "firebaseAnalytics" and "omniata", whose channel is empty.
void addEventStandIns(engine::Plugins& plugins);

/// "appTracker", "installRegistration" and "installReferrer", which knows of no campaign.
void addAttributionStandIns(engine::Plugins& plugins);

/// "tagManager" and "remoteConfig". They hold the values of the settings "standIns.tagManager" and
/// "standIns.remoteConfig", and note only the first read of each. A Windows phone has no tag
/// manager.
void addTagStandIns(engine::Plugins& plugins);

}  // namespace desktop
