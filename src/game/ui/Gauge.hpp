#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/widgets/bars/QVLoadingBar.hpp"

namespace game {

/// The bar that shows experience and energy. Its fill grows from `fillLeft`, measured from the
/// bar's centre.
Ref<QVLoadingBar> newGauge(double value, double maxValue, double fillLeft);

}  // namespace game
