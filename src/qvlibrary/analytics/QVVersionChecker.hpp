#pragma once

#include <functional>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

enum class BlockedVersionChoice { update, later };

struct BlockedVersionParams {
    /// Called once the screen has closed. It may be empty.
    std::function<void(BlockedVersionChoice choice)> callback;
    bool finishStack = false;  ///< The screen removes its stack as it closes.
    bool canClose = true;
};

/// Starts a content stack of its own, and pushes and starts the forced-update screen on it.
/// Start-up defines it with the resolver, under `libPath` and `kBlockedVersionPath`.
using BlockedVersionScreen = std::function<void(const BlockedVersionParams& params)>;

inline constexpr char kBlockedVersionPath[] =
    "QVContents.QVContentBlockedVersion.QVContentBlockedVersion";

/// Lets the tags block an outdated build. A tag that cannot be read never blocks it, and never
/// traps the player.
namespace QVVersionChecker {

double getMinimumVersionCode();
bool validateAppVersion();
void showBlockedVersionPopup(std::function<void(BlockedVersionChoice choice)> callback = {});

}  // namespace QVVersionChecker

}  // namespace qv
