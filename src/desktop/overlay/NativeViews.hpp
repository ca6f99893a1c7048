#pragma once

namespace desktop {

/// Gives the current runtime the host's alerts, busy indicator, text inputs, web views, popups and
/// device controls. It comes before anything that uses one of them.
void installNativeViews();

}  // namespace desktop
