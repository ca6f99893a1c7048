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
    /// Likewise for a save that could not be read, for the system's reason, which keeps the
    /// save from being written over.
    void unreadable(const std::string& save, const std::string& why);
    void saved(const std::string& save);

    /// A commit to the database of that file name failed on the game's thread for the cause: the
    /// cause of its commit kept for the save writer until the writer has tried it.
    void commitFailed(const std::string& database, std::error_code cause);

    /// The words for the player: "no space left on the disk", "the disk is read-only", ...
    static std::string reasonFor(std::error_code cause);

private:
    void check();
    /// Why a save is failing now, in the player's words, the one that the player hears of first;
    /// nothing when none is.
    std::optional<std::string> failingNow() const;
    void tell();

    Connection stepping_;
    /// The words of each.
    std::map<std::string, std::string> others_;
    std::map<std::string, std::error_code> commitCauses_;
    Timer pending_;
    bool told_ = false;
};

}  // namespace qv
