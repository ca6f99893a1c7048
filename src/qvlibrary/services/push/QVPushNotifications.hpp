#pragma once

#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"

namespace qv::QVPushNotifications {

/// Asks the platform for a push token, which comes with a notification event. The build must use
/// the feature "push". A task has to await the result; anyone else may drop it.
QVNonPreemptionManager::Suspension registerDevice();

}  // namespace qv::QVPushNotifications
