#pragma once

namespace qv {

/// The prompt that opens the store's page and does nothing else, under `libPath`.
inline constexpr char kRateActionPath[] = "QVRateAction";

/// Registers what an interaction can open: the feedback content and its two popups, the rate
/// dialogue and the rate action.
void defineRatingPrompts();

}  // namespace qv
