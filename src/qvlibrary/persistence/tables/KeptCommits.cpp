#include "qvlibrary/persistence/tables/KeptCommits.hpp"

#include "engine/base/Application.hpp"

namespace qv {
namespace {

/// How long a kept commit waits to be made again.
constexpr Millis kAgainAfter{1000};

}  // namespace

KeptCommits::KeptCommits() {
    onSuspend_ = require<Application>().on(SystemEvent::Type::suspend, [this] { tryAgain(); });
    onExit_ = require<Application>().on(SystemEvent::Type::exit, [this] { tryAgain(); });
}

void KeptCommits::keep(const std::string& fileName, Directory directory, std::string text,
                       Commit commit) {
    kept_.insert_or_assign({directory, fileName}, Kept{std::move(text), std::move(commit)});
    if (!timer_.active())
        timer_ = Timer(
            kAgainAfter, [this] { tryAgain(); }, Repeat::forever);
}

void KeptCommits::drop(const std::string& fileName, Directory directory) {
    kept_.erase({directory, fileName});
    if (kept_.empty()) timer_.cancel();
}

const std::string* KeptCommits::find(const std::string& fileName, Directory directory) const {
    const auto found = kept_.find({directory, fileName});
    return found == kept_.end() ? nullptr : &found->second.text;
}

void KeptCommits::tryAgain() {
    // A commit may keep or drop tables, this one among them.
    for (const auto& [key, kept] : std::map(kept_)) {
        const auto still = kept_.find(key);
        if (still == kept_.end() || still->second.text != kept.text) continue;
        if (kept.commit(key.second, key.first, kept.text)) drop(key.second, key.first);
    }
}

}  // namespace qv
