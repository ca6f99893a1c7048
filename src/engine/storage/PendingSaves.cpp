#include "engine/storage/PendingSaves.hpp"

#include <algorithm>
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

}  // namespace

PendingSaves::PendingSaves(Disk& disk) : disk_(disk) {}

fs::path PendingSaves::nextName(const fs::path& file, std::string_view bytes) const {
    const std::lock_guard lock(mutex_);
    return drafts::nameOf(file, next_, bytes);
}

void PendingSaves::follow(std::uint64_t sequence) {
    const std::lock_guard lock(mutex_);
    next_ = std::max(next_, sequence + 1);
}

fs::path PendingSaves::writeDraft(const fs::path& file, std::string_view bytes) {
    fs::path draft;
    {
        const std::lock_guard lock(mutex_);
        draft = drafts::nameOf(file, next_++, bytes);
    }
    handOverDraft(draft, bytes);
    return draft;
}

void PendingSaves::handOverDraft(const fs::path& draft, std::string_view bytes) {
    try {
        fileBytes::handOver(draft, bytes, fileBytes::Writing::replacing);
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

void PendingSaves::install(const fs::path& file, Save save) {
    save.version = ++versions_;
    auto& held = saves_[file];
    if (!held.draft.empty() && held.draft != save.draft) discard(held.draft);
    held = std::move(save);
}

void PendingSaves::write(const fs::path& file, std::string bytes) {
    const fs::path draft = writeDraft(file, bytes);
    const std::lock_guard lock(mutex_);
    install(file, {.state = State::drafted,
                   .bytes = std::move(bytes),
                   .draft = draft,
                   .lineage = ++versions_});
}

void PendingSaves::append(const fs::path& file, std::string_view bytes) {
    std::unique_lock lock(mutex_);
    const auto held = saves_.find(file);
    if (held != saves_.end() && held->second.state != State::appended) {
        // Its newest content is a draft's, which has to stay what its name tells.
        std::string whole = held->second.bytes + std::string(bytes);
        lock.unlock();
        write(file, std::move(whole));
        return;
    }
    std::error_code missing;
    const auto size = fs::file_size(file, missing);
    fileBytes::handOver(file, bytes, fileBytes::Writing::appending);
    if (held != saves_.end()) {
        held->second.bytes += bytes;
        held->second.version = ++versions_;
        return;
    }
    install(file, {.state = State::appended,
                   .bytes = std::string(bytes),
                   .flushedSize = missing ? 0 : size,
                   .lineage = ++versions_});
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

bool PendingSaves::drop(const fs::path& file) {
    const std::lock_guard lock(mutex_);
    const auto held = saves_.find(file);
    if (held == saves_.end()) return false;
    if (!held->second.draft.empty()) {
        // A draft left behind would be taken up by the next launch.
        std::error_code error;
        fs::remove(held->second.draft, error);
        if (error)
            throw FileError::refused(held->second.draft, FileStep::write, "removing it", error);
    }
    saves_.erase(held);
    return true;
}

bool PendingSaves::move(const fs::path& from, const fs::path& to) {
    const std::lock_guard lock(mutex_);
    const auto moved = saves_.find(from);
    if (moved == saves_.end() || moved->second.draft.empty()) return false;
    // The moved draft takes a new place in the order, after any older draft of the new name.
    Save save = moved->second;
    save.draft = drafts::nameOf(to, next_++, save.bytes);
    std::error_code error;
    fs::rename(moved->second.draft, save.draft, error);
    if (error) {
        throw FileError::refused(moved->second.draft, FileStep::write,
                                 "renaming the draft to " + save.draft.filename().string(), error);
    }
    saves_.erase(moved);
    install(to, std::move(save));
    return true;
}

void PendingSaves::renamed(const fs::path& from, const fs::path& to) {
    const std::lock_guard lock(mutex_);
    const auto held = saves_.find(to);
    if (held != saves_.end()) {
        if (!held->second.draft.empty()) discard(held->second.draft);
        saves_.erase(held);
    }
    const auto moved = saves_.find(from);
    if (moved == saves_.end()) return;
    // Still held, its bytes can be written afresh if its new name fails to reach the disk.
    Save save = std::move(moved->second);
    saves_.erase(moved);
    install(to, std::move(save));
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

bool PendingSaves::settleNow(const fs::path& file) {
    // Rare, and the writer waits for it meanwhile.
    const std::lock_guard lock(mutex_);
    const auto held = saves_.find(file);
    if (held == saves_.end()) return false;
    Save& save = held->second;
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
        std::error_code error;
        fs::rename(save.draft, file, error);
        if (error)
            throw FileError::refused(file, FileStep::write, "renaming the draft over it", error);
    }
    saves_.erase(held);
    return true;
}

PendingSaves::Step PendingSaves::bringToDisk(const fs::path& file) {
    Taken taken;
    {
        const std::lock_guard lock(mutex_);
        removeStaleOf(file);
        const auto held = saves_.find(file);
        if (held == saves_.end()) return Step::none;
        if (held->second.state == State::renamed) return Step::flushed;
        taken = {held->second, held->second.bytes.size()};
    }
    try {
        switch (taken.save.state) {
            case State::refused: {
                // The bytes that failed are never trusted again.
                taken.save.draft = writeDraft(file, taken.save.bytes);
                const std::lock_guard lock(mutex_);
                const auto held = saves_.find(file);
                if (held == saves_.end() || held->second.version != taken.save.version) {
                    discard(taken.save.draft);
                    return Step::replaced;
                }
                if (!held->second.draft.empty()) discard(held->second.draft);
                held->second.draft = taken.save.draft;
                held->second.state = taken.save.state = State::drafted;
            }
                [[fallthrough]];
            case State::drafted: flush(file, taken.save.draft, "flushing the draft"); break;
            case State::appended: flush(file, file, "flushing what was appended"); break;
            case State::renamed: break;
        }
    } catch (const FileError& error) {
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
    const auto held = saves_.find(file);
    if (held == saves_.end()) return Step::none;
    Save& save = held->second;
    if (save.version != taken.save.version) {
        if (save.state == State::appended && taken.save.state == State::appended) {
            // What came while it was flushed is still to go.
            save.bytes.erase(0, taken.appendedSize);
            save.flushedSize += taken.appendedSize;
        }
        return Step::replaced;
    }
    if (save.state == State::appended) {
        saves_.erase(held);
        return Step::flushed;
    }
    removeStaleOf(file);
    std::error_code error;
    fs::rename(save.draft, file, error);
    if (error) throw FileError::refused(file, FileStep::write, "renaming the draft over it", error);
    save.draft.clear();
    save.state = State::renamed;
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
        // fresh draft, from what is on the disk and what is held here.
        try {
            save.bytes = fileBytes::readStart(held->first, save.flushedSize) + save.bytes;
        } catch (const FileError&) {
            return;  // Tried again as it is, and told.
        }
        save.version = ++versions_;
    } else if (save.state != State::drafted) {
        return;
    }
    save.state = State::refused;
}

void PendingSaves::folderFlushed(const fs::path& folder) {
    const std::lock_guard lock(mutex_);
    std::erase_if(saves_, [&](const auto& held) {
        return held.second.state == State::renamed && held.first.parent_path() == folder;
    });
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
    return refused;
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

}  // namespace engine
