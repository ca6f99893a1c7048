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
    return "the disk refuses them";
}

UnsavedProgress::UnsavedProgress()
    : stepping_(require<Frames>().input.listen([this] { check(); })) {}

void UnsavedProgress::failing(const std::string& save, std::error_code cause) {
    others_.insert_or_assign(save, cause);
}

void UnsavedProgress::saved(const std::string& save) {
    others_.erase(save);
}

std::optional<std::error_code> UnsavedProgress::failingNow() const {
    if (const auto* due = findModule<DueSaves>()) {
        if (auto cause = due->cause()) return cause;
    }
    if (!others_.empty()) return others_.begin()->second;
    const auto* files = findModule<Files>();
    if (!files) return std::nullopt;
    auto& writer = files->writer();
    // Until the writer has tried a commit, its cause is not known here.
    if (const auto commits = writer.dueCommits().failing(); !commits.empty()) {
        return commits.begin()->second;
    }
    if (const auto failing = writer.failing(); !failing.empty()) {
        return failing.begin()->second.cause();
    }
    return std::nullopt;
}

void UnsavedProgress::check() {
    if (failingNow()) {
        if (!told_ && !pending_.active()) pending_ = Timer(kTellAfter, [this] { tell(); });
        return;
    }
    pending_.cancel();
    if (!std::exchange(told_, false)) return;
    require<Notices>().tell("Progress is saved again",
                            "The game can save again, and has saved what was waiting.");
}

void UnsavedProgress::tell() {
    const auto cause = failingNow();
    if (!cause) return;
    told_ = true;
    require<Notices>().tell(
        "Progress is not being saved",
        fmt::format("The game cannot save: {}. Play goes on, and is saved as soon as it can be.",
                    reasonFor(*cause)));
}

}  // namespace qv
