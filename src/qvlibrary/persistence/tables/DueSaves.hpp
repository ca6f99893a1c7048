#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "engine/time/Timers.hpp"
#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

namespace qv {

/// The saves of files that failed before they came to the file store, as one that waits for a
/// damaged file to be kept aside: each stays due, and is made again on the game's clock a second
/// after it failed and at a suspend and an exit, until it lands or a newer save of the same file
/// replaces it. A save that reached the file store is made again by the save writer itself
/// (`Files::writeLater`).
class DueSaves {
public:
    /// Makes the save afresh, with the newest content, and tells its outcome here.
    using Save = std::function<void()>;

    DueSaves();

    /// The save of the file failed, for that cause, or, when none is given, for the cause of its
    /// last failure.
    void failed(const std::string& file, Directory directory, Save save,
                std::error_code cause = {});

    /// A save of the file landed: nothing of it is due any more.
    void landed(const std::string& file, Directory directory);

    bool isDue(const std::string& file, Directory directory) const;

    /// Once saved files are replaced from elsewhere, nothing due is saved over them.
    void forgetAll();

    /// Why the save that is due the longest failed; nothing when none is due.
    std::optional<std::error_code> cause() const;

    /// Makes each due save again.
    void makeAgain();

private:
    struct Due {
        Save save;
        std::error_code cause;
        std::uint64_t since = 0;
    };

    static std::string keyOf(const std::string& file, Directory directory);

    std::map<std::string, Due> due_;
    std::uint64_t failures_ = 0;
    Timer timer_;
    Connection onSuspend_;
    Connection onExit_;
};

}  // namespace qv
