/*
 * Watches for saves that keep failing, and tells the player once that they fail and once that they
 * work again. Each input step runs check, which asks failingNow for a reason, gathered afresh from
 * the due saves, the reports in others_ and the save writer. A reason starts the timer pending_;
 * when it runs out, tell asks again and sets told_. Once no reason is left, told_ decides whether
 * the good news is due.
 */
#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"

#include <fmt/format.h>

#include "engine/native/Notices.hpp"
#include "engine/storage/DueCommits.hpp"
#include "engine/storage/SaveFaults.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/persistence/tables/DueSaves.hpp"

namespace qv {

std::string UnsavedProgress::reasonFor(std::error_code cause) {
    switch (faultOf(cause)) {
        case SaveFault::noSpace: return "no space left on the disk";
        case SaveFault::readOnly: return "the disk is read-only";
        case SaveFault::diskErrors: return "the disk fails to read or write";
        case SaveFault::damaged: return "a database of the saves is damaged";
        case SaveFault::locked: return "another program holds a lock on the saves";
        case SaveFault::forbidden: return "the save folder may not be written";
        case SaveFault::other: break;
    }
    // An empty code is no error, so its message would explain nothing and is left out.
    if (!cause) return "the disk refuses them";
    return fmt::format("the disk refuses them ({})", cause.message());
}

UnsavedProgress::UnsavedProgress()
    : stepping_(require<Frames>().input.listen([this] { check(); })) {}

void UnsavedProgress::failing(const std::string& save, std::error_code cause) {
    others_.insert_or_assign(save, reasonFor(cause));
}

void UnsavedProgress::unreadable(const std::string& save, const std::string& why) {
    others_.insert_or_assign(save, fmt::format("{} could not be read ({})", save, why));
}

void UnsavedProgress::saved(const std::string& save) {
    others_.erase(save);
}

void UnsavedProgress::commitFailed(const std::string& database, std::error_code cause) {
    commitCauses_.insert_or_assign(database, cause);
}

std::optional<std::string> UnsavedProgress::failingNow() const {
    // A due save refused with no cause of the system's is refused for a reason told of here.
    std::optional<std::error_code> dueCause;
    if (const auto* due = findModule<DueSaves>()) dueCause = due->cause();
    if (dueCause && *dueCause) return reasonFor(*dueCause);
    // The map is ordered by name, so of several failing saves the first by name is told, not the
    // latest.
    if (!others_.empty()) return others_.begin()->second;
    if (dueCause) return reasonFor(*dueCause);
    const auto* files = findModule<Files>();
    if (!files) return std::nullopt;
    auto& writer = files->writer();
    if (const auto commits = writer.dueCommits().failing(); !commits.empty()) {
        const auto& [database, cause] = *commits.begin();
        if (cause) return reasonFor(cause);
        // The writer has not tried it yet.
        const auto found = commitCauses_.find(database.filename().string());
        // Causes are filed under the bare file name, so the database's path is cut down to that
        // for the search.
        return reasonFor(found == commitCauses_.end() ? cause : found->second);
    }
    if (const auto failing = writer.failing(); !failing.empty()) {
        return reasonFor(failing.begin()->second.cause());
    }
    return std::nullopt;
}

void UnsavedProgress::check() {
    if (failingNow()) {
        // This runs at each step, so the timer is started only when none is active; restarting it
        // would put the notice off for as long as saving fails.
        if (!told_ && !pending_.active()) pending_ = Timer(kTellAfter, [this] { tell(); });
        return;
    }
    pending_.cancel();
    // A failure that ended before tell ran was not told, so its end is not told either.
    if (!std::exchange(told_, false)) return;
    require<Notices>().tell("Progress is saved again",
                            "The game can save again, and has saved what was waiting.");
}

void UnsavedProgress::tell() {
    // The cause may have changed or gone during the wait, so it is read again.
    const auto reason = failingNow();
    if (!reason) return;
    told_ = true;
    require<Notices>().tell(
        "Progress is not being saved",
        fmt::format("The game cannot save: {}. Play goes on, and is saved as soon as it can be.",
                    *reason));
}

}  // namespace qv
