#pragma once

#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "engine/time/Timers.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Tells the player, in the window and on the terminal, once a save has failed and has not been
/// made again for a few seconds, that progress is not being saved and why; and, once, when saving
/// works again. The one place where a failing save of any kind reaches the player: a file whose
/// save is due, a commit kept for the save writer, whatever the writer cannot bring to the disk,
/// and what others tell it of.
class UnsavedProgress {
public:
    /// How long a save fails before the player is told.
    static constexpr Millis kTellAfter{3000};

    /// Looks at the saves at each step.
    UnsavedProgress();

    /// A save that this does not see by itself fails, for that cause, such as a database that
    /// cannot be written, until `saved`.
    void failing(const std::string& save, std::error_code cause);
    void saved(const std::string& save);

    /// The words for the player: "no space left on the disk", "the disk is read-only", ...
    static std::string reasonFor(std::error_code cause);

private:
    void check();
    /// Why a save is failing now, the one that the player hears of first; nothing when none is.
    std::optional<std::error_code> failingNow() const;
    void tell();

    Connection stepping_;
    std::map<std::string, std::error_code> others_;
    Timer pending_;
    bool told_ = false;
};

}  // namespace qv
