/*
 * Keeps a model of what a disk would hold beside the real files: writes and flushes update it, and
 * a cut builds a folder from it. The save writer comes in through the `Disk` overrides, SQLite
 * through `wrote`, `truncated` and `flushBytes`. Three locks share the work: `writes_` is held
 * around changes to the real files, `mutex_` guards the model and `droppedMutex_` the dropped
 * pages. Where they nest, they are taken in that order, and none may be taken twice by one thread.
 */
#include "support/PowerCut.hpp"

#include <cerrno>
#include <fstream>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Files.hpp"
#include "support/SqliteFiles.hpp"

namespace support {

namespace fs = std::filesystem;

namespace {

/// A log that is longer holds frames.
constexpr std::uint64_t kLogHeader = 32;

struct Status {
    PowerCut::Identity file;
    bool folder = false;
};

// An empty path asks about the descriptor itself; otherwise the path is looked up from the
// descriptor, or from the working directory with AT_FDCWD, and a symbolic link is not followed.
// Gives nothing when the call fails, as for a file removed since it was listed.
std::optional<Status> statusOf(int descriptor, const char* path) {
    struct statx status {};
    const int flags = *path ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH;
    if (statx(descriptor, path, flags, STATX_INO | STATX_BTIME | STATX_TYPE, &status) != 0) {
        return std::nullopt;
    }
    return Status{{static_cast<ino_t>(status.stx_ino),
                   status.stx_btime.tv_sec * 1'000'000'000 + status.stx_btime.tv_nsec},
                  S_ISDIR(status.stx_mode)};
}

// Reads at explicit offsets, so the descriptor's own position stays where its owner left it. A
// short read just goes on from the bytes gathered so far; the end and an error both stop it and
// give what was read.
std::string readAll(int descriptor) {
    std::string bytes;
    std::string block(65536, '\0');
    for (;;) {
        const auto count =
            pread(descriptor, block.data(), block.size(), static_cast<off_t>(bytes.size()));
        if (count <= 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

/// Nothing when it is gone.
std::optional<std::string> readFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes = readAll(descriptor);
    close(descriptor);
    return bytes;
}

/// A set of changes, each of which stays with the others of its set or not at all.
class Together {
public:
    explicit Together(std::size_t count) : parent_(count) {
        std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    }

    // Follows parents to the set's root and shortens the way as it goes. With 3 under 2, 2 under 1
    // and 1 under 0, looking up 3 hangs it under 1 and then arrives at 0.
    std::size_t find(std::size_t change) {
        while (parent_[change] != change) {
            change = parent_[change] = parent_[parent_[change]];
        }
        return change;
    }

    // Hangs one root under the other, so joining two changes of the same set alters nothing.
    void join(std::size_t one, std::size_t other) { parent_[find(one)] = find(other); }

private:
    std::vector<std::size_t> parent_;
};

/// The file's bytes once the system dropped the pages that a failed flush covered: those that
/// hold what they held at its start come from the disk, with zeros past its end.
std::string droppedPages(const std::string& covered, std::string now, std::string disk) {
    constexpr std::size_t kPage = 4096;
    // Made as long as the file is now, so that no page taken from it below can run past its end.
    disk.resize(now.size(), '\0');
    for (std::size_t page = 0; page < now.size(); page += kPage) {
        const std::size_t size = std::min(kPage, now.size() - page);
        // A page counts as not written since when its bytes are equal and lay wholly inside what
        // was covered. With 5000 bytes covered and 6000 now, the second page ends at 6000, past
        // 5000, and so stays as it is.
        if (page + size <= covered.size() && now.compare(page, size, covered, page, size) == 0) {
            now.replace(page, size, disk, page, size);
        }
    }
    return now;
}

/// The pages that a failed flush covered and that were not written since, as the disk holds them,
/// with zeros past its end.
std::map<std::uint64_t, std::string> droppedPagesOf(const std::string& covered,
                                                    const std::string& now, std::string disk) {
    constexpr std::size_t kPage = 4096;
    disk.resize(now.size(), '\0');
    std::map<std::uint64_t, std::string> pages;
    for (std::size_t page = 0; page < now.size(); page += kPage) {
        const std::size_t size = std::min(kPage, now.size() - page);
        if (page + size <= covered.size() && now.compare(page, size, covered, page, size) == 0) {
            pages[page] = disk.substr(page, size);
        }
    }
    return pages;
}

}  // namespace

std::optional<PowerCut::Identity> PowerCut::identify(int descriptor, const char* path) {
    const auto status = statusOf(descriptor, path);
    if (!status) return std::nullopt;
    return status->file;
}

PowerCut::PowerCut(fs::path folder, Options options)
    : folder_(fs::weakly_canonical(folder)), options_(options), random_(options.seed) {
    // Order 0 is below that of any later folder flush, so the first one replaces these names.
    folders_[folder_] = {namesIn(folder_), 0};
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.is_directory()) {
            folders_[entry.path()] = {namesIn(entry.path()), 0};
        } else if (const auto status = statusOf(AT_FDCWD, entry.path().c_str())) {
            files_.emplace(status->file, DiskFile(readFile(entry.path()).value_or("")));
        }
    }
    // Comes last, so that whatever reaches this object from here on finds the folders and files
    // already filled in.
    setPowerCut(this);
}

PowerCut::~PowerCut() {
    setPowerCut(nullptr);
}

void PowerCut::flush(int descriptor, const fs::path& file) {
    const auto identity = identify(descriptor, "");
    // Keeps the reason for a failed `identify` before another call changes errno. For a known file
    // the value means nothing, and the result of `flushBytes` replaces it.
    std::error_code error(errno, std::generic_category());
    // Puts the file's times back after the write, so that the dropping does not show as a change
    // to someone who goes by the modification time.
    const auto drop = [&](const std::string& bytes) {
        struct stat before {};
        fstat(descriptor, &before);
        pwrite(descriptor, bytes.data(), bytes.size(), 0);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        futimens(descriptor, times);
    };
    const auto read = [&] {
        std::string bytes = readAll(descriptor);
        readDropped(*identity, bytes.data(), bytes.size(), 0);
        return bytes;
    };
    if (identity) error = flushBytes(*identity, read, drop);
    if (error) {
        throw engine::FileError(fmt::format("{}: {}", file.string(), error.message()),
                                engine::FileError::Step::write, error);
    }
}

void PowerCut::writeAt(int descriptor, const fs::path& file, off_t offset, std::string_view bytes) {
    const auto writing = holdWrites();
    const auto identity = identify(descriptor, "");
    if (identity) {
        const auto from = static_cast<std::uint64_t>(offset);
        // Has to come before the write itself. A write into the middle of a dropped page must
        // leave the rest of that page as the disk holds it, and pages put in afterwards would
        // cover the new bytes.
        for (const auto& [at, page] : takeDropped(*identity, from, from + bytes.size())) {
            engine::Disk::writeAt(descriptor, file, static_cast<off_t>(at), page);
        }
    }
    engine::Disk::writeAt(descriptor, file, offset, bytes);
    if (!identity || bytes.empty()) return;
    constexpr off_t kSector = DiskFile::kSector;
    // The range is widened to whole sectors. Were a sector 512 bytes, 400 bytes at offset 700
    // would give first 1 and end (700 + 400 + 511) / 512 = 3, so sectors 1 and 2.
    const off_t first = offset / kSector;
    const off_t end = (offset + static_cast<off_t>(bytes.size()) + kSector - 1) / kSector;
    std::string sectors(static_cast<std::size_t>((end - first) * kSector), '\0');
    // Read back after the write, as the model takes sectors with the bytes around the written ones
    // too. At the file's end fewer come back, and a failed read counts as none.
    const auto count = pread(descriptor, sectors.data(), sectors.size(), first * kSector);
    sectors.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    struct stat status {};
    fstat(descriptor, &status);
    const std::lock_guard lock(mutex_);
    files_[*identity].wrote(static_cast<std::size_t>(first), sectors,
                            static_cast<std::uint64_t>(status.st_size));
}

void PowerCut::writeAgain(int descriptor, const fs::path& file) {
    const auto writing = holdWrites();
    const auto identity = identify(descriptor, "");
    if (!identity) {
        engine::Disk::writeAgain(descriptor, file);
        return;
    }
    // What the system holds now, dropped pages as the disk holds them.
    std::string bytes = readAll(descriptor);
    readDropped(*identity, bytes.data(), bytes.size(), 0);
    // The result is not needed, since the line above has already laid these pages into `bytes`.
    // Taken first, they would be lost from what is written.
    takeDropped(*identity, 0, bytes.size());
    engine::Disk::writeAt(descriptor, file, 0, bytes);
    const std::lock_guard lock(mutex_);
    files_[*identity].wrote(0, bytes, bytes.size());
}

std::error_code PowerCut::flushBytes(const Identity& file, const std::function<std::string()>& read,
                                     const std::function<void(const std::string&)>& drop) {
    std::uint64_t before = 0;
    auto writing = holdWrites();
    {
        const std::lock_guard lock(mutex_);
        // Counted while `writes_` is held, as is the `read` below, so the count and the bytes
        // describe the same moment.
        before = files_[file].writesSeen();
        // The new start of the log would be on the disk after this, and all that was written
        // since it is not: what an earlier cut could leave, this one can leave too.
        if (restarting_ == file && aim_) {
            cutInRestart_ = true;
            cutLocked(*aim_);
        }
        if (restarting_ == file) restarting_.reset();
    }
    // What is written from now on is not covered.
    const DiskFile::Flush flush{read(), before};
    // Writes may go on while the flush takes its time, as on a real disk. They are told from the
    // covered bytes later, by comparing.
    writing.unlock();
    std::this_thread::sleep_for(options_.flushTime);

    std::string left;
    std::error_code error;
    {
        const std::lock_guard lock(mutex_);
        ++flushes_;
        DiskFile& onDisk = files_[file];
        // With `failingPercent` 30, a draw of 1 to 30 fails and 31 to 100 succeeds; 0 lets every
        // flush succeed and 100 none.
        if (random_.between(1, 100) > options_.failingPercent) {
            onDisk.flushed(flush);
            return {};
        }
        onDisk.failed(flush, random_);
        if (!cutAt_) ++failures_;
        error = {random_.uniform() < 0.5 ? EIO : ENOSPC, std::generic_category()};
        // The cut may have come during the sleep. What it left is settled by then, so nothing is
        // dropped any more.
        if (!options_.dropsFailedPages || cutAt_) return error;
        // Copied out under `mutex_`, which is let go before `writes_` is taken again. A writer
        // holds `writes_` while it waits for `mutex_`, so taking them the other way round could
        // leave both waiting for ever.
        left = onDisk.onDisk();
    }
    // What the system no longer holds is read from the disk: the pages that the flush covered.
    // A page written since it began is dirty again, and stays.
    writing.lock();
    // Has to be read before `droppedMutex_` is taken, because the `read` that `flush` passes locks
    // it too, in `readDropped`.
    const std::string now = read();
    const std::lock_guard dropping(droppedMutex_);
    // For SQLite's files the pages are only noted, and `readDropped` lays them over what is read;
    // for others the file itself is rewritten.
    if (sqliteFiles_.contains(file)) {
        for (auto& [at, page] : droppedPagesOf(flush.bytes, now, std::move(left))) {
            dropped_[file][at] = std::move(page);
        }
    } else if (drop) {
        drop(droppedPages(flush.bytes, now, std::move(left)));
    }
    return error;
}

void PowerCut::openedBySqlite(const Identity& file) {
    const std::lock_guard lock(droppedMutex_);
    sqliteFiles_.insert(file);
}

void PowerCut::readDropped(const Identity& file, char* bytes, std::size_t size,
                           std::uint64_t offset) const {
    const std::lock_guard lock(droppedMutex_);
    const auto found = dropped_.find(file);
    if (found == dropped_.end()) return;
    for (const auto& [at, page] : found->second) {
        // Only the overlap is copied. For a page of 4096 bytes at 4096 and a read of 100 bytes at
        // 4050, `from` is 4096 and `to` 4150, so the page's first 54 bytes go to position 46 of
        // the buffer.
        const std::uint64_t from = std::max(at, offset);
        const std::uint64_t to = std::min<std::uint64_t>(at + page.size(), offset + size);
        if (from < to) std::copy_n(page.data() + (from - at), to - from, bytes + (from - offset));
    }
}

std::map<std::uint64_t, std::string> PowerCut::takeDropped(const Identity& file, std::uint64_t from,
                                                           std::uint64_t to) {
    const std::lock_guard lock(droppedMutex_);
    std::map<std::uint64_t, std::string> taken;
    const auto found = dropped_.find(file);
    if (found == dropped_.end()) return taken;
    for (auto page = found->second.begin(); page != found->second.end();) {
        // Both ranges leave out their end: a write from 4096 to 8192 takes the page at 4096, but
        // not the one at 0, which ends where the write begins.
        if (page->first < to && page->first + page->second.size() > from) {
            // The iterator moves on before its old element is taken out, as `extract` makes that
            // position invalid.
            taken.insert(found->second.extract(page++));
        } else {
            ++page;
        }
    }
    return taken;
}

// Unlike a file's flush, this one is never made to fail. The number is drawn before the names are
// read, and `mutex_` is free during the sleep, so several can overlap.
void PowerCut::flushFolder(const fs::path& folder) {
    const fs::path path = fs::weakly_canonical(folder);
    std::uint64_t order = 0;
    {
        const std::lock_guard lock(mutex_);
        order = ++folderFlushes_;
    }
    Names names = namesIn(path);
    std::this_thread::sleep_for(options_.flushTime);

    const std::lock_guard lock(mutex_);
    ++flushes_;
    // One that started before another that ended first brings nothing newer.
    Flushed& flushed = folders_[path];
    // If flush 2 ends before flush 1, the folder already has order 2, and the older names of flush
    // 1 are thrown away.
    if (order > flushed.order) flushed = {std::move(names), order};
}

PowerCut::Names PowerCut::namesIn(const fs::path& folder) {
    Names names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no names instead of throwing; an
    // entry gone before it is looked at is left out.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (const auto status = statusOf(AT_FDCWD, entry.path().c_str())) {
            names[entry.path().filename().string()] = {status->file, status->folder};
        }
    }
    return names;
}

PowerCut::Tree PowerCut::treeNow() const {
    const auto read = [this] {
        Tree tree;
        std::vector<fs::path> folders{folder_};
        while (!folders.empty()) {
            const fs::path folder = std::move(folders.back());
            folders.pop_back();
            Names& names = tree[folder] = namesIn(folder);
            for (const auto& [name, found] : names) {
                if (found.folder) folders.push_back(folder / name);
            }
        }
        return tree;
    };
    // A name that the writer renames meanwhile may be missed; it renames once between flushes,
    // which wait for the cut.
    Tree tree = read();
    // Reads again a millisecond apart until two reads in a row agree, at most twenty times, and
    // then makes do with the last. Folders compare by name alone, files by identity as well.
    for (int reads = 0; reads < 20; ++reads) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        Tree again = read();
        if (again == tree) break;
        tree = std::move(again);
    }
    return tree;
}

void PowerCut::cut(const fs::path& target) {
    const std::lock_guard lock(mutex_);
    cutLocked(target);
}

void PowerCut::cutInLogRestart(fs::path target) {
    const std::lock_guard lock(mutex_);
    aim_ = std::move(target);
}

// Expects the caller to hold `mutex_`, as `flushBytes` does when it cuts in the middle of a flush.
// Only the first cut counts; a later one leaves its target untouched.
void PowerCut::cutLocked(const fs::path& target) {
    if (cutAt_) return;
    cutAt_ = Clock::now();
    const Tree now = treeNow();
    // Settled for the whole tree before anything is written, since a rename between two folders
    // needs the same answer in both.
    const auto stays = changesThatStay(now);
    // Where each file lies now, since a file kept under its old name has its bytes under the new
    // one.
    std::map<Identity, fs::path> places;
    for (const auto& [folder, names] : now) {
        for (const auto& [name, found] : names) {
            if (!found.folder) places[found.file] = folder / name;
        }
    }
    fs::create_directories(target);
    leave(folder_, target, now, stays, places);
}

// A name with only a flushed side was removed since, one with only a current side was made since,
// and one with two different files was replaced.
std::map<std::string, PowerCut::Sides> PowerCut::namesAt(const fs::path& folder,
                                                         const Tree& now) const {
    std::map<std::string, Sides> names;
    if (const auto flushed = folders_.find(folder); flushed != folders_.end()) {
        for (const auto& [name, found] : flushed->second.names)
            names[name].flushed = found;
    }
    if (const auto current = now.find(folder); current != now.end()) {
        for (const auto& [name, found] : current->second)
            names[name].current = found;
    }
    return names;
}

std::map<fs::path, bool> PowerCut::changesThatStay(const Tree& now) {
    struct Change {
        fs::path path;
        Sides sides;
    };
    std::vector<Change> changes;
    std::set<fs::path> folders;
    // Both sources are needed: a folder removed since may be only in the model, and one made since
    // and not flushed only in the tree.
    for (const auto& entry : folders_)
        folders.insert(entry.first);
    for (const auto& entry : now)
        folders.insert(entry.first);
    for (const fs::path& folder : folders) {
        for (auto& [name, sides] : namesAt(folder, now)) {
            if (sides.flushed != sides.current) changes.push_back({folder / name, sides});
        }
    }

    // A file's old name and its new one are one rename.
    Together together(changes.size());
    std::map<Identity, std::size_t> firstWith;
    // Changes that share a file are joined. When "b" is renamed over "a", the change at "a" goes
    // from file 1 to file 2 and the one at "b" from file 2 to nothing; file 2 is in both, so the
    // cut cannot leave it under both names or lose it.
    for (std::size_t index = 0; index < changes.size(); ++index) {
        for (const auto& side : {changes[index].sides.flushed, changes[index].sides.current}) {
            if (!side || side->folder) continue;
            const auto [first, added] = firstWith.emplace(side->file, index);
            if (!added) together.join(index, first->second);
        }
    }
    std::map<std::size_t, bool> staying;
    std::map<fs::path, bool> stays;
    for (std::size_t index = 0; index < changes.size(); ++index) {
        const auto [set, added] = staying.emplace(together.find(index), false);
        // Drawn once, at the first change of a set; the others of the set take the same answer.
        if (added) set->second = random_.uniform() < 0.5;
        stays[changes[index].path] = set->second;
    }
    return stays;
}

void PowerCut::leave(const fs::path& folder, const fs::path& target, const Tree& now,
                     const std::map<fs::path, bool>& stays,
                     const std::map<Identity, fs::path>& places) {
    for (const auto& [name, sides] : namesAt(folder, now)) {
        const fs::path path = folder / name;
        const auto change = stays.find(path);
        // A name that did not change has no entry in `stays`, and its flushed side is as good as
        // its current one.
        const auto kept = change != stays.end() && change->second ? sides.current : sides.flushed;
        if (!kept) continue;
        if (kept->folder) {
            fs::create_directory(target / name);
            // A folder that stays does not bring its contents along: the names inside are decided
            // on their own.
            leave(path, target / name, now, stays, places);
            continue;
        }
        DiskFile& file = files_[kept->file];
        const auto place = places.find(kept->file);
        // A file removed since has no place, and one may vanish before it is read; `clean` then
        // stands in for its present bytes.
        auto bytesNow = place == places.end() ? std::nullopt : readFile(place->second);
        if (bytesNow) readDropped(kept->file, bytesNow->data(), bytesNow->size(), 0);
        const std::string bytes = file.left(bytesNow.value_or(file.clean()), random_);
        std::ofstream(target / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

void PowerCut::wrote(const Identity& file, std::size_t firstSector, std::string_view sectors,
                     std::uint64_t sizeBefore, std::uint64_t size, InLog inLog) {
    const std::lock_guard lock(mutex_);
    DiskFile& onDisk = files_[file];
    onDisk.wrote(firstSector, sectors, size);
    int& commits = commitsInLog_[file];
    // True when the log begins anew after two or more commits and frames lie past its header. The
    // larger size counts, so a log cut to nothing still qualifies while the disk holds its old
    // frames. Worked out before the count is reset below.
    const bool restart = inLog == InLog::start && commits >= 2 &&
                         std::max<std::uint64_t>(sizeBefore, onDisk.onDisk().size()) > kLogHeader;
    if (inLog == InLog::start) commits = 0;
    if (inLog == InLog::commit) ++commits;
    // Commits are counted even without an aim, so `cutInLogRestart` may be called after they were
    // made.
    if (!aim_ || cutAt_) return;
    if (restart) restarting_ = file;
}

void PowerCut::truncated(const Identity& file, std::uint64_t size) {
    const std::lock_guard lock(mutex_);
    files_[file].truncated(size);
}

bool PowerCut::holds(const fs::path& file) const {
    // Compares whole path parts: in "/data", the file "/data/a" becomes "a" and is inside, while
    // "/data2/a" becomes "../data2/a" and is not.
    const fs::path inside = fs::weakly_canonical(file).lexically_relative(folder_);
    return !inside.empty() && *inside.begin() != "..";
}

// Gives a copy made under the lock, as do the getters below, because a flush may change these
// values meanwhile.
std::optional<PowerCut::Clock::time_point> PowerCut::cutAt() const {
    const std::lock_guard lock(mutex_);
    return cutAt_;
}

bool PowerCut::cutInRestart() const {
    const std::lock_guard lock(mutex_);
    return cutInRestart_;
}

int PowerCut::flushes() const {
    const std::lock_guard lock(mutex_);
    return flushes_;
}

int PowerCut::failures() const {
    const std::lock_guard lock(mutex_);
    return failures_;
}

}  // namespace support
