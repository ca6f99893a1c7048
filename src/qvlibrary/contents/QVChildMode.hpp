#pragma once

#include <optional>

#include "qvlibrary/core/Signal.hpp"

/// Whether the player counts as a child, for the features that depend on it.
namespace qv::QVChildMode {

/// Comes with the new state.
inline const Signal<bool> childModeNotification{"kChildModeNotification"};

/// A player of 13 or less is a child. Nothing is stored or posted unless that is news.
void updateChildMode(std::optional<double> age);

/// Stores and posts the state, changed or not.
void setChildModeState(bool enabled);

/// Absent until a state has been stored.
std::optional<bool> isChildModeEnabled();

}  // namespace qv::QVChildMode
