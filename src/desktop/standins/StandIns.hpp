#pragma once

namespace desktop {

/// Adds a stand-in for each of the phone's services to the current runtime's plug-ins. The files,
/// the settings and the device facts must have been provided.
void installStandIns();

}  // namespace desktop
