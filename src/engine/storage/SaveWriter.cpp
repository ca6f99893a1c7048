#include "engine/storage/SaveWriter.hpp"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Disk.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;

/// How long a failed job waits to be tried again, and one that a reader kept from its end.
constexpr auto kAfterFault = 1s;
constexpr auto kAfterReader = 20ms;

/// A file renamed into place again while it was flushed is flushed again, this many times.
constexpr int kFlushesOfAFile = 3;

[[noreturn]] void failToFlush(const fs::path& path, int cause = errno) {
    const std::error_code error(cause, std::generic_category());
    throw FileError(fmt::format("{}: {}", path.string(), error.message()), FileError::Step::write,
                    error);
}

void addOnce(std::vector<fs::path>& paths, const fs::path& path) {
    if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
}

std::optional<ino_t> inodeOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status.st_ino;
}

}  // namespace

SaveWriter::SaveWriter(Disk& disk) : disk_(disk), logs_(disk), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // What failed is tried once more.
        laterAt_ = Clock::now();
    }
    wake_.notify_all();
    thread_.join();
}

void SaveWriter::flushFile(fs::path file) {
    enqueue({Kind::file, std::move(file)});
}

void SaveWriter::promote(fs::path file, fs::path draft) {
    drafts_.add(file, draft);
    enqueue({Kind::draft, std::move(file), std::move(draft)});
}

void SaveWriter::flushFolder(fs::path folder) {
    enqueue({Kind::folder, std::move(folder)});
}

void SaveWriter::checkpoint(fs::path database) {
    enqueue({Kind::database, std::move(database)});
}

void SaveWriter::enqueue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        ++queued_;
    }
    wake_.notify_all();
}

void SaveWriter::finish() {
    std::unique_lock lock(mutex_);
    // What failed before is tried at once, and counted in.
    for (Undone& undone : later_) {
        queue_.push_back(std::move(undone.job));
        ++queued_;
    }
    later_.clear();
    // The writer's connections close too, and the last connection of a database removes its log.
    queue_.push_back({Kind::release, {}});
    ++queued_;
    const std::uint64_t target = queued_;
    wake_.notify_all();
    done_.wait(lock, [&] {
        return finished_ >= target && std::ranges::none_of(later_, &Undone::incomplete);
    });
}

std::vector<SaveWriter::Failure> SaveWriter::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool due = !later_.empty() && Clock::now() >= laterAt_;
        if (queue_.empty() && !due) {
            if (stopping_) {
                lock.unlock();
                logs_.release();
                return;
            }
            if (later_.empty()) {
                wake_.wait(lock);
            } else {
                wake_.wait_until(lock, laterAt_);
            }
            continue;
        }

        // What was tried before is older than what is queued.
        std::vector<Job> batch;
        if (due) {
            for (Undone& undone : later_) {
                batch.push_back(std::move(undone.job));
            }
            later_.clear();
        }
        batch.insert(batch.end(), std::make_move_iterator(queue_.begin()),
                     std::make_move_iterator(queue_.end()));
        queue_.clear();
        const std::uint64_t upTo = queued_;
        lock.unlock();
        std::vector<Undone> undone = work(batch);
        lock.lock();

        for (const Job& job : batch) {
            const bool done = std::ranges::none_of(
                undone, [&](const Undone& left) { return left.job.path == job.path; });
            if (done) failing_.erase(job.path);
        }
        bool faulty = false;
        for (Undone& left : undone) {
            if (left.fault && failing_.insert(left.job.path).second) {
                failures_.push_back({left.job.path, *left.fault});
            }
            faulty = faulty || !left.incomplete();
            later_.push_back(std::move(left));
        }
        if (!later_.empty()) laterAt_ = Clock::now() + (faulty ? kAfterFault : kAfterReader);
        if (stopping_) later_.clear();  // Tried once more; that was the last chance.
        finished_ = upTo;
        done_.notify_all();
    }
}

std::vector<SaveWriter::Undone> SaveWriter::work(const std::vector<Job>& batch) {
    std::vector<fs::path> files;
    std::vector<fs::path> databases;
    std::vector<fs::path> folders;
    bool release = false;
    std::vector<Job> promotions;
    for (const Job& job : batch) {
        if (job.kind == Kind::release) {
            release = true;
            continue;
        }
        if (job.kind == Kind::draft) {
            promotions.push_back(job);
            continue;
        }
        addOnce(job.kind == Kind::file       ? files
                : job.kind == Kind::database ? databases
                                             : folders,
                job.path);
    }

    // The bytes first: a name only counts once its folder is flushed, and by then the bytes it
    // points at must be there.
    std::vector<Undone> undone;
    std::set<fs::path> blockedFolders;
    std::vector<fs::path> flushedFiles;
    for (const fs::path& file : files) {
        try {
            flushFileNow(file);
            flushedFiles.push_back(file);
            addOnce(folders, file.parent_path());
        } catch (const FileError& error) {
            undone.push_back({{Kind::file, file}, error});
            blockedFolders.insert(file.parent_path());
        }
    }
    for (const Job& promotion : promotions) {
        const fs::path folder = promotion.path.parent_path();
        try {
            if (promoteNow(promotion)) addOnce(folders, folder);
        } catch (const FileError& error) {
            undone.push_back({promotion, error});
            blockedFolders.insert(folder);
        }
    }
    for (const fs::path& database : databases) {
        try {
            const DatabaseLogs::Brought brought = logs_.bringToDisk(database);
            if (brought.waiting) undone.push_back({{Kind::database, database}, std::nullopt});
            if (brought.blocked) undone.push_back({{Kind::database, database}, std::nullopt, true});
            if (brought.folder) addOnce(folders, *brought.folder);
        } catch (const FileError& error) {
            undone.push_back({{Kind::database, database}, error});
        }
    }
    for (const fs::path& folder : folders) {
        if (blockedFolders.contains(folder)) {
            undone.push_back({{Kind::folder, folder}, std::nullopt, true});
            continue;
        }
        try {
            // A file that the game has renamed into place again since its flush is flushed again,
            // or the folder would keep a name whose bytes are not on the disk.
            for (const fs::path& file : flushedFiles) {
                for (int flushes = 1; file.parent_path() == folder && flushes < kFlushesOfAFile &&
                                      inodeOf(file) != flushed_[file];
                     ++flushes) {
                    flushFileNow(file);
                }
            }
            disk_.flushFolder(folder);
        } catch (const FileError& error) {
            undone.push_back({{Kind::folder, folder}, error});
        }
    }
    if (release) logs_.release();
    return undone;
}

void SaveWriter::flushFileNow(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) {
        // Removed or renamed away since: its folder tells.
        flushed_.erase(file);
        return;
    }
    if (descriptor < 0) failToFlush(file);
    struct stat status {};
    try {
        if (fstat(descriptor, &status) != 0) failToFlush(file);
        disk_.flush(descriptor, file);
    } catch (const FileError&) {
        close(descriptor);
        throw;
    }
    close(descriptor);
    flushed_[file] = status.st_ino;
}

bool SaveWriter::promoteNow(const Job& job) {
    // One that a newer draft replaced is gone, and the newer one's own promotion follows.
    if (!drafts_.isNewest(job.path, job.draft)) return false;
    const int descriptor = open(job.draft.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return false;
    if (descriptor < 0) failToFlush(job.path);
    try {
        disk_.flush(descriptor, job.path);
    } catch (const FileError&) {
        close(descriptor);
        throw;
    }
    close(descriptor);
    return drafts_.promote(job.path, job.draft);
}

}  // namespace engine
