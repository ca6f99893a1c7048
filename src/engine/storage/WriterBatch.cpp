#include "engine/storage/WriterBatch.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/DatabaseLogs.hpp"
#include "engine/storage/Disk.hpp"
#include "engine/storage/DueCommits.hpp"
#include "engine/storage/GameCommits.hpp"
#include "engine/storage/KeptWrites.hpp"
#include "engine/storage/PendingSaves.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Kind = WriterJob::Kind;
using Step = FileError::Step;

std::optional<ino_t> inodeOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status.st_ino;
}

}  // namespace

WriterBatch::WriterBatch(const Tools& tools, const WriterQueue& queue)
    : tools_(tools), queue_(queue) {}

std::vector<WriterJob> WriterBatch::inOrder(const std::vector<WriterJob>& jobs) const {
    // Each path's job goes once, where it came last: a flush brings what the path holds then,
    // which all of its jobs asked for. A database whose log failed keeps the place where it came
    // first, as it holds the oldest commits that are not on the disk; a record of what the others
    // hold goes after them all.
    std::map<std::pair<Kind, fs::path>, std::size_t> places;
    for (std::size_t at = 0; at < jobs.size(); ++at) {
        const WriterJob& job = jobs[at];
        if (job.kind == Kind::release) continue;
        const bool database = job.kind == Kind::database;
        const auto place = places.try_emplace({job.kind, job.path}, at).first;
        if (database && tools_.logs.failing(job.path)) continue;
        place->second =
            database && tools_.gameCommits.recordsOthers(job.path) ? jobs.size() + at : at;
    }
    std::vector<std::pair<std::size_t, WriterJob>> placed;
    for (const auto& [job, place] : places) {
        placed.emplace_back(place, WriterJob{job.first, job.second});
    }
    std::ranges::sort(placed, {}, &std::pair<std::size_t, WriterJob>::first);
    std::vector<WriterJob> ordered;
    for (auto& [place, job] : placed) {
        ordered.push_back(std::move(job));
    }
    return ordered;
}

WriterOutcome WriterBatch::run(const std::vector<WriterJob>& jobs) {
    for (const WriterJob& job : jobs) {
        if (job.leftFolder) leaving_[job.path].insert(*job.leftFolder);
    }
    for (const WriterJob& job : inOrder(jobs)) {
        if (queue_.abandoned()) break;
        if (job.kind == Kind::database || job.kind == Kind::commit) flushFoldersSoFar();
        // What came after a job that failed waits for it, lest it reach the disk first.
        if (holding_) {
            holdBack(job);
            continue;
        }
        switch (job.kind) {
            case Kind::save: save(job.path); break;
            case Kind::file: flushFile(job.path); break;
            case Kind::database: database(job.path); break;
            case Kind::commit: commit(job.path); break;
            case Kind::folder: addFolder(job.path); break;
            case Kind::release: break;
        }
    }
    for (const fs::path& folder : folders_) {
        if (queue_.abandoned()) break;
        flushFolder(folder);
    }
    if (std::ranges::any_of(jobs, [](const WriterJob& job) { return job.kind == Kind::release; })) {
        tools_.logs.release(queue_.deadline());
    }
    return std::move(outcome_);
}

void WriterBatch::holdBack(const WriterJob& job) {
    const auto& left = leaving_[job.path];
    if (job.kind != Kind::save || left.empty()) outcome_.blocked.push_back(job);
    for (const fs::path& folder : left) {
        outcome_.blocked.push_back({job.kind, job.path, folder});
    }
}

void WriterBatch::save(const fs::path& file) {
    try {
        switch (tools_.saves.bringToDisk(file)) {
            case PendingSaves::Step::flushed: addFolders(file); [[fallthrough]];
            case PendingSaves::Step::forgotten: outcome_.recovered.push_back(file); break;
            case PendingSaves::Step::replaced:
                // The folder that it left waits for the newer save.
                for (const fs::path& left : leaving_[file]) {
                    outcome_.blocked.push_back({Kind::save, file, left});
                }
                break;
        }
    } catch (const FileError& error) {
        fail({Kind::save, file}, error);
    }
}

void WriterBatch::flushFile(const fs::path& file) {
    try {
        // A pipe put aside in a save's place would hold the writer for as long as nobody writes.
        const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) {
            // Removed or renamed away since: its folder tells.
            outcome_.recovered.push_back(file);
            return;
        }
        if (descriptor < 0) throw FileError::refused(file, Step::flush, "opening it to flush it");
        struct stat status {};
        try {
            if (fstat(descriptor, &status) != 0) {
                throw FileError::refused(file, Step::flush, "looking at it to flush it");
            }
            // A database or a log that SQLite wrote keeps its bytes through a failure. What is no
            // file holds nothing to flush; only its name does.
            if (S_ISREG(status.st_mode)) KeptWrites::flush(tools_.disk, descriptor, file);
        } catch (const FileError&) {
            close(descriptor);
            throw;
        }
        close(descriptor);
        // The writer does not hold these bytes, so a later flush that succeeds is no proof that
        // they reached the disk: the fault stays until the file is saved afresh.
        flushed_[file] = status.st_ino;
        addFolders(file);
    } catch (const FileError& error) {
        fail({Kind::file, file}, error);
    }
}

void WriterBatch::database(const fs::path& database) {
    try {
        const DatabaseLogs::Brought brought = tools_.logs.bringToDisk(database, queue_.deadline());
        if (brought.waiting) outcome_.waiting.push_back({Kind::database, database});
        if (brought.blocked) outcome_.blocked.push_back({Kind::database, database});
        if (brought.folder) addFolder(*brought.folder);
        if (!brought.waiting && !brought.blocked) outcome_.recovered.push_back(database);
    } catch (const FileError& error) {
        holding_ = holding_ || queue_.holdsBackAfterFailing({Kind::database, database});
        outcome_.failed.push_back({{Kind::database, database}, error});
    }
}

void WriterBatch::commit(const fs::path& database) {
    try {
        tools_.commits.make(database);
    } catch (const FileError&) {
        // The game told of the failure, and reads what is due meanwhile.
        outcome_.again.push_back({Kind::commit, database});
        return;
    }
    this->database(database);
}

void WriterBatch::addFolder(const fs::path& folder) {
    if (std::ranges::find(folders_, folder) == folders_.end()) folders_.push_back(folder);
}

void WriterBatch::addFolders(const fs::path& file) {
    addFolder(file.parent_path());
    // The old name goes from the disk only after the new one is there.
    for (const fs::path& left : leaving_[file]) {
        std::erase(folders_, left);
        folders_.push_back(left);
    }
}

bool WriterBatch::replacedIn(const fs::path& folder) const {
    return std::ranges::any_of(flushed_, [&](const auto& file) {
        return file.first.parent_path() == folder && inodeOf(file.first) != file.second;
    });
}

void WriterBatch::flushFoldersSoFar() {
    // A database's flush brings every commit made until then, which came after the files that the
    // batch brought before it: their names go first. A folder that waits, and those after it,
    // which may have been left by a file in it, are flushed at the end.
    while (!folders_.empty() && !holding_ && !queue_.abandoned()) {
        const fs::path folder = folders_.front();
        if (blocked_.contains(folder) || replacedIn(folder)) return;
        folders_.erase(folders_.begin());
        if (!flushFolder(folder)) holding_ = queue_.holdsBackAfterFailing({Kind::folder, folder});
    }
}

bool WriterBatch::flushFolder(const fs::path& folder) {
    // A name is flushed only once the bytes that it points at are. A file that the game renamed
    // into place again since its flush has a job of its own queued, which flushes it and then
    // the folder.
    if (blocked_.contains(folder) || replacedIn(folder)) {
        outcome_.blocked.push_back({Kind::folder, folder});
        return true;
    }
    try {
        const std::uint64_t mark = tools_.saves.mark();
        tools_.disk.flushFolder(folder);
        tools_.saves.folderFlushed(folder, mark);
        outcome_.recovered.push_back(folder);
        return true;
    } catch (const FileError& error) {
        // Renamed again from fresh drafts, the names are written afresh.
        for (fs::path& file : tools_.saves.folderRefused(folder)) {
            outcome_.blocked.push_back({Kind::save, std::move(file)});
        }
        outcome_.failed.push_back(
            {{Kind::folder, folder},
             FileError::refused(folder, Step::flush, "flushing the folder", error)});
        return false;
    }
}

void WriterBatch::fail(WriterJob job, const FileError& error) {
    holding_ = holding_ || queue_.holdsBackAfterFailing(job);
    blocked_.insert(job.path.parent_path());
    const auto& left = leaving_[job.path];
    if (left.empty()) outcome_.failed.push_back({std::move(job), error});
    // The folders that it left wait for it, in this batch and when it is tried again.
    for (const fs::path& folder : left) {
        blocked_.insert(folder);
        outcome_.failed.push_back({{job.kind, job.path, folder}, error});
    }
}

}  // namespace engine
