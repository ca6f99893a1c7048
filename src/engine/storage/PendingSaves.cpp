#include "engine/storage/PendingSaves.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/FileError.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using FileStep = FileError::Step;
using Kind = WriterJob::Kind;
using Change = PendingSaves::Change;

/// Later drafts follow any that a launch found, short of where their places would run out.
constexpr std::uint64_t kLastFollowed = std::numeric_limits<std::uint64_t>::max() / 2;

Change failed(FileError error, std::vector<WriterJob> jobs = {}) {
    return {.jobs = std::move(jobs), .failure = std::move(error)};
}

/// Whether the system refused bytes for want of room or through a fault of the disk, which pass,
/// rather than for what the file or its folder is.
bool mayPass(const FileError& error) {
    const std::error_code cause = error.cause();
    return cause == std::errc::no_space_on_device || cause == std::errc::io_error ||
           cause == std::error_code(EDQUOT, std::generic_category());
}

std::optional<fs::path> otherFolder(const fs::path& from, const fs::path& to) {
    if (from.parent_path() == to.parent_path()) return std::nullopt;
    return from.parent_path();
}

/// What is renamed over a file keeps who may read the file: one that the player made private,
/// through a link too, stays so.
void keepReaders(const fs::path& renamed, const fs::path& file) {
    std::error_code error;
    if (const fs::file_status kept = fs::status(file, error); fs::is_regular_file(kept)) {
        fs::permissions(renamed, kept.permissions(), error);
    }
}

}  // namespace

PendingSaves::PendingSaves(Disk& disk) : disk_(disk) {}

fs::path PendingSaves::nextName(const fs::path& file, std::string_view bytes) const {
    const std::lock_guard lock(mutex_);
    return drafts::nameOf(file, next_, bytes);
}

void PendingSaves::handOverDraft(const fs::path& draft, std::string_view bytes) {
    try {
        disk_.handOver(draft, bytes, fileBytes::Writing::replacing);
    } catch (const FileError&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

void PendingSaves::discard(const fs::path& draft) {
    std::error_code error;
    // Kept, a draft would be taken up by a launch; the writer tries again.
    if (!fs::remove(draft, error) && error) stale_.insert(draft);
}

void PendingSaves::removeStaleOf(const fs::path& file) {
    for (auto draft = stale_.begin(); draft != stale_.end();) {
        const auto found = drafts::parse(*draft);
        if (!found || found->file != file) {
            ++draft;
            continue;
        }
        std::error_code error;
        if (!fs::remove(*draft, error) && error) {
            throw FileError::refused(*draft, FileStep::write, "removing an older draft", error);
        }
        draft = stale_.erase(draft);
    }
}

void PendingSaves::renameOver(const fs::path& draft, const fs::path& file) {
    removeStaleOf(file);
    keepReaders(draft, file);
    std::error_code error;
    fs::rename(draft, file, error);
    if (error)
        throw FileError::refused(file, FileStep::rename, "renaming the draft over it", error);
}

void PendingSaves::promote(const fs::path& file, Save& save) {
    renameOver(save.draft, file);
    save.draft.clear();
    save.state = State::renamed;
}

void PendingSaves::overtake(const fs::path& file, std::optional<std::uint64_t> sequence) {
    const auto held = saves_.find(file);
    if (held == saves_.end() || held->second.draft.empty() || held->second.draft != underFlush_) {
        return;
    }
    // A launch takes up the draft latest in the order: one after the newer save's own would be
    // taken up over it.
    if (sequence && drafts::parse(underFlush_)->mark.sequence > *sequence) return;
    overtaken_.insert_or_assign(file, std::exchange(held->second.draft, {}));
}

void PendingSaves::removeDraftsOf(const fs::path& file) {
    const auto removeDraft = [](const fs::path& draft) {
        std::error_code error;
        if (!fs::remove(draft, error) && error) {
            throw FileError::refused(draft, FileStep::write, "removing a draft of the new name",
                                     error);
        }
    };
    if (const auto kept = overtaken_.find(file); kept != overtaken_.end()) {
        removeDraft(kept->second);
        overtaken_.erase(kept);
    }
    const auto held = saves_.find(file);
    if (held == saves_.end() || held->second.draft.empty()) return;
    removeDraft(held->second.draft);
    Save& save = held->second;
    save.draft.clear();
    // Its bytes are held still, and the writer's flush under way, if any, is of a draft gone.
    if (save.state == State::drafted) save.state = State::refused;
    save.version = ++versions_;
    checkInvariants();
}

void PendingSaves::dropOvertaken(const fs::path& file) {
    const auto kept = overtaken_.find(file);
    if (kept == overtaken_.end()) return;
    discard(kept->second);
    overtaken_.erase(kept);
}

bool PendingSaves::endFlush(const fs::path& file, const fs::path& draft, bool flushed) {
    underFlush_.clear();
    const auto kept = overtaken_.find(file);
    if (draft.empty() || kept == overtaken_.end() || kept->second != draft) return false;
    overtaken_.erase(kept);
    if (flushed) {
        try {
            renameOver(draft, file);
            return true;
        } catch (const FileError&) {
            // The newer save takes its own steps, and tells of what fails there.
        }
    }
    discard(draft);
    return false;
}

void PendingSaves::moveDraft(const fs::path& draft, const fs::path& moved, std::string_view bytes) {
    std::error_code error;
    fs::rename(draft, moved, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) {
        throw FileError::refused(draft, FileStep::write,
                                 "renaming the draft to " + moved.filename().string(), error);
    }
    handOverDraft(moved, bytes);
    discard(draft);
}

Change PendingSaves::copyAcross(const fs::path& from, const fs::path& to) {
    const auto held = saves_.find(from);
    // A refused save holds newer bytes than the file; an appended file holds its own.
    const bool holdsAll = held != saves_.end() && held->second.state != State::appended;
    Save save;
    try {
        std::optional<std::string> bytes =
            holdsAll ? std::optional(held->second.bytes) : fileBytes::read(from);
        if (!bytes) {
            throw FileError::refused(from, FileStep::write, "copying it to " + to.string(),
                                     std::make_error_code(std::errc::no_such_file_or_directory));
        }
        save.draft = drafts::nameOf(to, next_++, *bytes);
        save.bytes = std::move(*bytes);
        handOverDraft(save.draft, save.bytes);
    } catch (const FileError& error) {
        return failed(error);
    }
    if (held != saves_.end()) saves_.erase(held);
    install(to, std::move(save));
    checkInvariants();
    std::vector<WriterJob> jobs{{Kind::save, to, from.parent_path()}};
    std::error_code error;
    fs::remove(from, error);
    if (error) {
        return failed(
            FileError::refused(from, FileStep::write,
                               "removing it, its content copied to " + to.string(), error),
            jobs);
    }
    return {.jobs = std::move(jobs)};
}

void PendingSaves::install(const fs::path& file, Save save) {
    save.version = ++versions_;
    if (save.lineage == 0) save.lineage = save.version;
    const auto held = saves_.find(file);
    if (held != saves_.end() && !held->second.draft.empty() && held->second.draft != save.draft) {
        discard(held->second.draft);
    }
    saves_.insert_or_assign(file, std::move(save));
}

Change PendingSaves::refusedAtHandOver(const fs::path& file, std::string bytes,
                                       const FileError& error) {
    // Nothing of them is with the system: a kill loses them, and the writer tries again.
    install(file, {.state = State::refused, .bytes = std::move(bytes)});
    checkInvariants();
    return {.failure = error, .retry = file};
}

Change PendingSaves::write(const fs::path& file, std::string bytes) {
    std::unique_lock lock(mutex_);
    const std::uint64_t sequence = next_++;
    const fs::path draft = drafts::nameOf(file, sequence, bytes);
    lock.unlock();
    try {
        handOverDraft(draft, bytes);
    } catch (const FileError& error) {
        if (!mayPass(error)) return failed(error);
        lock.lock();
        overtake(file, std::nullopt);
        return refusedAtHandOver(file, std::move(bytes), error);
    }
    lock.lock();
    overtake(file, sequence);
    install(file, {.state = State::drafted, .bytes = std::move(bytes), .draft = draft});
    checkInvariants();
    return {.jobs = {{Kind::save, file}}};
}

Change PendingSaves::writeInPlace(const fs::path& file, std::string_view bytes,
                                  std::optional<fs::perms> permissions) {
    const std::lock_guard lock(mutex_);
    Save save{.bytes = std::string(bytes), .draft = drafts::nameOf(file, next_++, bytes)};
    try {
        if (permissions) {
            try {
                fileBytes::create(save.draft, bytes, *permissions);
            } catch (const FileError&) {
                std::error_code ignored;
                fs::remove(save.draft, ignored);  // Cut short, it is taken up by no launch.
                throw;
            }
        } else {
            handOverDraft(save.draft, bytes);
        }
    } catch (const FileError& error) {
        return failed(error);
    }
    try {
        dropOvertaken(file);
        if (const auto held = saves_.find(file); held != saves_.end()) {
            if (!held->second.draft.empty()) discard(held->second.draft);
            saves_.erase(held);
        }
        promote(file, save);
    } catch (const FileError& error) {
        // Whole, the draft would be taken up by a launch over newer content.
        discard(save.draft);
        checkInvariants();
        return failed(error);
    }
    checkInvariants();
    return {.jobs = {{Kind::file, file}}};
}

Change PendingSaves::append(const fs::path& file, std::string_view bytes) {
    std::unique_lock lock(mutex_);
    const auto held = saves_.find(file);
    if (held != saves_.end() && held->second.state != State::appended) {
        // Its newest content is a draft's, which has to stay what its name tells.
        std::string whole = held->second.bytes + std::string(bytes);
        lock.unlock();
        return write(file, std::move(whole));
    }
    std::error_code missing;
    const auto size = fs::file_size(file, missing);
    const std::uint64_t before = missing ? 0 : size;
    try {
        disk_.handOver(file, bytes, fileBytes::Writing::appending);
    } catch (const FileError& error) {
        if (!mayPass(error)) return failed(error);
        // Part of them may be in the file now: the whole content goes to a fresh draft.
        const bool heldBefore = held != saves_.end();
        std::string whole;
        try {
            whole = fileBytes::readStart(file, heldBefore ? held->second.flushedSize : before);
        } catch (const FileError&) {
            return failed(error);
        }
        if (heldBefore) whole += held->second.bytes;
        return refusedAtHandOver(file, whole + std::string(bytes), error);
    }
    if (held != saves_.end()) {
        held->second.bytes += bytes;
        held->second.version = ++versions_;
    } else {
        install(file,
                {.state = State::appended, .bytes = std::string(bytes), .flushedSize = before});
    }
    checkInvariants();
    return {.jobs = {{Kind::save, file}}};
}

std::optional<std::string> PendingSaves::newest(const fs::path& file) const {
    const std::lock_guard lock(mutex_);
    const auto held = saves_.find(file);
    if (held == saves_.end() || held->second.state == State::appended) return std::nullopt;
    return held->second.bytes;
}

bool PendingSaves::has(const fs::path& file) const {
    const std::lock_guard lock(mutex_);
    return saves_.contains(file);
}

Change PendingSaves::remove(const fs::path& file) {
    const std::lock_guard lock(mutex_);
    std::error_code error;
    bool dropped = false;
    try {
        // A draft left behind would be taken up by the next launch.
        dropOvertaken(file);
        removeStaleOf(file);
        if (const auto held = saves_.find(file); held != saves_.end()) {
            if (!held->second.draft.empty() && !fs::remove(held->second.draft, error) && error) {
                throw FileError::refused(held->second.draft, FileStep::write, "removing it", error);
            }
            saves_.erase(held);
            dropped = true;
        }
    } catch (const FileError& failure) {
        return failed(failure);
    }
    const bool removed = fs::remove(file, error);
    checkInvariants();
    std::vector<WriterJob> jobs{{Kind::folder, file.parent_path()}};
    if (error) return failed(FileError::refused(file, FileStep::write, "removing it", error), jobs);
    if (!removed && !dropped) jobs.clear();
    return {.jobs = std::move(jobs)};
}

Change PendingSaves::rename(const fs::path& from, const fs::path& to) {
    const std::lock_guard lock(mutex_);
    const std::string doing = "renaming it to " + to.filename().string();
    // Both names get content that a launch would otherwise take their older drafts up over.
    dropOvertaken(from);
    try {
        removeStaleOf(from);
        removeStaleOf(to);
    } catch (const FileError& error) {
        return failed(error);
    }
    const auto moved = saves_.find(from);
    const bool drafted = moved != saves_.end() && !moved->second.draft.empty();
    std::error_code missing;
    const bool onlyHeld = moved != saves_.end() && !drafted && !fs::exists(from, missing);
    if (drafted || onlyHeld) {
        // The moved draft takes a new place in the order, after any older draft of the new name.
        Save save = moved->second;
        std::optional<std::uint64_t> sequence;
        if (drafted) {
            sequence = next_++;
            save.draft = drafts::nameOf(to, *sequence, save.bytes);
            try {
                moveDraft(moved->second.draft, save.draft, save.bytes);
            } catch (const FileError& error) {
                return failed(error);
            }
        }
        saves_.erase(moved);
        // Newer content of the new name, as a save of it would be.
        if (save.state == State::drafted || save.state == State::refused) {
            overtake(to, sequence);
        } else {
            dropOvertaken(to);
        }
        install(to, std::move(save));
        checkInvariants();
        // Its old name goes from its folder only once the new one is on the disk.
        std::vector<WriterJob> jobs{{Kind::save, to, otherFolder(from, to)}};
        // What the old name still points at goes with it.
        std::error_code error;
        if (fs::remove(from, error) && !otherFolder(from, to)) {
            jobs.push_back({Kind::folder, from.parent_path()});
        }
        if (error) {
            return failed(
                FileError::refused(
                    from, FileStep::write,
                    "removing it, its newest content moved to " + to.filename().string(), error),
                jobs);
        }
        return {.jobs = std::move(jobs)};
    }

    std::error_code error;
    if (!fs::exists(fs::symlink_status(from, error))) {
        return failed(FileError::refused(
            from, FileStep::write, doing,
            error ? error : std::make_error_code(std::errc::no_such_file_or_directory)));
    }
    // A launch would take up a draft of the new name over what is renamed onto it.
    try {
        removeDraftsOf(to);
    } catch (const FileError& failure) {
        return failed(failure);
    }
    keepReaders(from, to);
    fs::rename(from, to, error);
    // A link may lead to another file system, where the bytes go in a draft of their own.
    if (error == std::errc::cross_device_link) {
        Change change = copyAcross(from, to);
        if (change.failure && change.jobs.empty() && saves_.contains(to)) {
            change.jobs.push_back({Kind::save, to});
        }
        return change;
    }
    if (error) {
        // The new name keeps its newest content, to be drafted afresh.
        std::vector<WriterJob> jobs;
        if (saves_.contains(to)) jobs.push_back({Kind::save, to});
        return failed(FileError::refused(from, FileStep::write, doing, error), std::move(jobs));
    }
    saves_.erase(to);
    const auto carried = saves_.find(from);
    if (carried == saves_.end()) {
        checkInvariants();
        // What others wrote by its path may not be on the disk yet.
        return {.jobs = {{Kind::file, to, otherFolder(from, to)}}};
    }
    // Still held, its bytes can be written afresh if its new name fails to reach the disk.
    Save save = std::move(carried->second);
    saves_.erase(carried);
    install(to, std::move(save));
    checkInvariants();
    return {.jobs = {{Kind::save, to, otherFolder(from, to)}}};
}

void PendingSaves::flush(const fs::path& file, const fs::path& onDisk, const char* doing) const {
    const int descriptor = open(onDisk.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw FileError::refused(file, FileStep::flush, doing);
    try {
        disk_.flush(descriptor, file);
    } catch (const FileError& error) {
        close(descriptor);
        throw FileError::refused(file, FileStep::flush, doing, error);
    }
    close(descriptor);
}

Change PendingSaves::settleNow(const fs::path& file) {
    // Rare, and the writer waits for it meanwhile.
    const std::lock_guard lock(mutex_);
    const auto held = saves_.find(file);
    // The file itself holds what was appended; the writer flushes it.
    if (held == saves_.end() || held->second.state == State::appended) return {};
    Save& save = held->second;
    dropOvertaken(file);
    try {
        if (save.state == State::refused) {
            const fs::path fresh = drafts::nameOf(file, next_++, save.bytes);
            handOverDraft(fresh, save.bytes);
            if (!save.draft.empty()) discard(save.draft);
            save.draft = fresh;
            save.state = State::drafted;
        }
        if (save.state == State::drafted) {
            try {
                flush(file, save.draft, "flushing the draft");
            } catch (const FileError&) {
                save.state = State::refused;
                throw;
            }
            promote(file, save);
        }
    } catch (const FileError& error) {
        checkInvariants();
        return failed(error, {{Kind::save, file}});
    }
    saves_.erase(held);
    checkInvariants();
    return {.jobs = {{Kind::folder, file.parent_path()}}};
}

Change PendingSaves::takeUp(const fs::path& file, std::vector<drafts::Left> left) {
    std::ranges::sort(left, std::greater{},
                      [](const drafts::Left& draft) { return draft.mark.sequence; });
    {
        const std::lock_guard lock(mutex_);
        const std::uint64_t newest = left.front().mark.sequence;
        next_ = std::max(next_, newest < kLastFollowed ? newest + 1 : kLastFollowed);
    }
    Change change;
    // The newest whole draft is what the writer would have renamed over the file. Its bytes read
    // back whole but may never have reached the disk, so they go to a fresh draft.
    for (const drafts::Left& draft : left) {
        std::optional<std::string> bytes;
        try {
            bytes = fileBytes::read(draft.draft);
        } catch (const FileError&) {
            continue;  // Cut short where it cannot even be read.
        }
        if (!bytes || !drafts::holds(draft.mark, *bytes)) continue;
        change = write(file, std::move(*bytes));
        if (change.retry) {
            // The launch goes on: the writer tries the save again and tells of it, and the drafts
            // go before it is renamed into place.
            const std::lock_guard lock(mutex_);
            for (const drafts::Left& stale : left) {
                stale_.insert(stale.draft);
            }
            return {.jobs = {{Kind::save, file}}};
        }
        break;
    }
    // A draft left here would be taken up by a later launch, over newer content.
    for (const drafts::Left& draft : left) {
        std::error_code error;
        fs::remove(draft.draft, error);
        if (error) {
            return failed(FileError::refused(draft.draft, FileStep::write,
                                             "removing a draft left by an earlier run", error),
                          std::move(change.jobs));
        }
    }
    change.jobs.push_back({Kind::folder, file.parent_path()});
    return change;
}

std::optional<PendingSaves::Taken> PendingSaves::take(const fs::path& file) {
    const std::lock_guard lock(mutex_);
    removeStaleOf(file);
    const auto held = saves_.find(file);
    if (held == saves_.end()) return std::nullopt;
    const Save& save = held->second;
    Taken taken{save, save.bytes.size()};
    if (save.state == State::refused) taken.sequence = next_++;
    if (save.state == State::drafted) underFlush_ = save.draft;
    return taken;
}

void PendingSaves::readStartBack(const fs::path& file) {
    std::uint64_t size = 0;
    {
        const std::lock_guard lock(mutex_);
        size = saves_.at(file).flushedSize;
    }
    // Those bytes stay as they are, whatever is appended meanwhile.
    std::string start = fileBytes::readStart(file, size);
    const std::lock_guard lock(mutex_);
    const auto held = saves_.find(file);
    if (held == saves_.end() || held->second.state != State::appended) return;
    Save& save = held->second;
    save.bytes = std::move(start) + save.bytes;
    save.flushedSize = 0;
    save.startUnread = false;
    save.state = State::refused;
    save.version = ++versions_;
    checkInvariants();
}

PendingSaves::Step PendingSaves::bringToDisk(const fs::path& file) {
    auto took = take(file);
    if (took && took->save.startUnread) {
        readStartBack(file);
        took = take(file);
    }
    if (!took) return Step::forgotten;
    if (took->save.state == State::renamed) return Step::flushed;
    Taken& taken = *took;
    try {
        switch (taken.save.state) {
            case State::refused: {
                // The bytes that failed are never trusted again.
                taken.save.draft = drafts::nameOf(file, taken.sequence, taken.save.bytes);
                handOverDraft(taken.save.draft, taken.save.bytes);
                const std::lock_guard lock(mutex_);
                const auto held = saves_.find(file);
                if (held == saves_.end() || held->second.version != taken.save.version) {
                    discard(taken.save.draft);
                    checkInvariants();
                    return Step::replaced;
                }
                if (!held->second.draft.empty()) discard(held->second.draft);
                held->second.draft = underFlush_ = taken.save.draft;
                held->second.state = taken.save.state = State::drafted;
                checkInvariants();
            }
                [[fallthrough]];
            case State::drafted: flush(file, taken.save.draft, "flushing the draft"); break;
            case State::appended: flush(file, file, "flushing what was appended"); break;
            case State::renamed: break;
        }
    } catch (const FileError& error) {
        {
            const std::lock_guard lock(mutex_);
            endFlush(file, taken.save.draft, false);
            checkInvariants();
        }
        if (movedAway(file, taken, error)) return Step::replaced;
        refuse(taken);
        throw;
    }
    return finishStep(file, taken);
}

bool PendingSaves::movedAway(const fs::path& file, const Taken& taken,
                             const FileError& error) const {
    if (error.cause() != std::errc::no_such_file_or_directory) return false;
    // The game renamed or dropped it while the writer opened it; a job of its new name follows.
    const std::lock_guard lock(mutex_);
    return std::ranges::none_of(saves_, [&](const auto& entry) {
        const Save& save = entry.second;
        return save.lineage == taken.save.lineage && entry.first == file &&
               save.draft == taken.save.draft;
    });
}

PendingSaves::Step PendingSaves::finishStep(const fs::path& file, const Taken& taken) {
    const std::lock_guard lock(mutex_);
    const bool wentOver = endFlush(file, taken.save.draft, true);
    checkInvariants();
    const auto held = saves_.find(file);
    if (held == saves_.end()) return Step::forgotten;
    Save& save = held->second;
    if (save.version != taken.save.version) {
        if (save.state == State::appended && taken.save.state == State::appended) {
            // What came while it was flushed is still to go.
            save.bytes.erase(0, taken.appendedSize);
            save.flushedSize += taken.appendedSize;
        }
        // Its older bytes are in the file now, whose folder is flushed next.
        return wentOver ? Step::flushed : Step::replaced;
    }
    if (save.state == State::appended) {
        saves_.erase(held);
        checkInvariants();
        return Step::flushed;
    }
    promote(file, save);
    checkInvariants();
    return Step::flushed;
}

void PendingSaves::refuse(const Taken& taken) {
    const std::lock_guard lock(mutex_);
    // The game may have renamed it while it was flushed: it is still the save whose bytes failed.
    const auto held = std::ranges::find_if(
        saves_, [&](const auto& entry) { return entry.second.lineage == taken.save.lineage; });
    if (held == saves_.end()) return;
    Save& save = held->second;
    if (save.state == State::appended) {
        // Whatever it appended since its last good flush may be lost: the whole content goes to a
        // fresh draft, from what is on the disk and what is held here, once its start is read.
        save.startUnread = true;
    } else if (save.state == State::drafted) {
        save.state = State::refused;
    }
    checkInvariants();
}

std::uint64_t PendingSaves::mark() const {
    const std::lock_guard lock(mutex_);
    return versions_;
}

void PendingSaves::folderFlushed(const fs::path& folder, std::uint64_t mark) {
    const std::lock_guard lock(mutex_);
    std::erase_if(saves_, [&](const auto& held) {
        return held.second.state == State::renamed && held.second.version <= mark &&
               held.first.parent_path() == folder;
    });
    checkInvariants();
}

std::vector<fs::path> PendingSaves::folderRefused(const fs::path& folder) {
    const std::lock_guard lock(mutex_);
    std::vector<fs::path> refused;
    for (auto& [file, save] : saves_) {
        // Renamed again from a fresh draft, the name is written afresh too.
        if (save.state == State::renamed && file.parent_path() == folder) {
            save.state = State::refused;
            refused.push_back(file);
        }
    }
    checkInvariants();
    return refused;
}

void PendingSaves::checkInvariants() const {
#ifdef TRIMTIDE_CHECKED
    const auto broken = [](const fs::path& file, const char* what) {
        std::fprintf(stderr, "PendingSaves: %s: %s\n", file.c_str(), what);
        std::abort();
    };
    for (const auto& [file, save] : saves_) {
        const bool hasDraft = !save.draft.empty();
        if ((save.state == State::renamed || save.state == State::appended) && hasDraft) {
            broken(file, "a renamed or appended save has a draft");
        }
        if (save.startUnread && save.state != State::appended) {
            broken(file, "a save whose start is to be read back is not appended");
        }
        if (!hasDraft) {
            if (save.state == State::drafted) broken(file, "a drafted save has no draft");
            continue;
        }
        const auto found = drafts::parse(save.draft);
        if (!found || found->file != file) broken(file, "a save's draft is not named for it");
        if (save.state == State::drafted && !drafts::holds(found->mark, save.bytes)) {
            broken(file, "a drafted save's draft is not named for its bytes");
        }
        if (stale_.contains(save.draft)) broken(file, "a save's own draft is stale");
    }
    for (const fs::path& draft : stale_) {
        const auto found = drafts::parse(draft);
        if (!found) broken(draft, "a stale draft is not named as a draft");
        const auto held = saves_.find(found->file);
        if (held == saves_.end() || held->second.draft.empty()) continue;
        if (drafts::parse(held->second.draft)->mark.sequence <= found->mark.sequence) {
            broken(draft, "a stale draft is not older than the newest content");
        }
    }
    for (const auto& [file, draft] : overtaken_) {
        if (draft != underFlush_) broken(draft, "an overtaken draft is not the one under flush");
        const auto found = drafts::parse(draft);
        if (!found || found->file != file) broken(draft, "an overtaken draft is not named for it");
        if (stale_.contains(draft)) broken(draft, "an overtaken draft is stale");
        const auto held = saves_.find(file);
        if (held == saves_.end() ||
            (held->second.state != State::drafted && held->second.state != State::refused)) {
            broken(draft, "an overtaken draft has no newer save to come");
        }
        if (!held->second.draft.empty() &&
            drafts::parse(held->second.draft)->mark.sequence <= found->mark.sequence) {
            broken(draft, "an overtaken draft is not older than the newest content");
        }
    }
#endif
}

}  // namespace engine
