#include "engine/storage/WriterQueue.hpp"

#include <algorithm>
#include <utility>

#include "engine/storage/GameCommits.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;

/// How long a failed job waits to be tried again, and one that a reader kept from its end.
constexpr auto kAfterFault = 1s;
constexpr auto kAfterReader = 20ms;

/// How many times in a row a job may fail and still hold back those queued after it. One that
/// keeps failing then goes its own way, lest the others wait for it without end.
constexpr int kTriesHoldingBack = 3;

/// After a wait gave up, how long the end waits for the step under way.
constexpr auto kLastStep = 100ms;

void addOnce(std::vector<fs::path>& paths, const fs::path& path) {
    if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
}

}  // namespace

void WriterQueue::push(WriterJob job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        ++queued_;
    }
    wake_.notify_all();
}

void WriterQueue::retryLater(WriterJob job, const FileError& error) {
    {
        const std::lock_guard lock(mutex_);
        failing_.insert_or_assign(job.path, error);
        later_.push_back(failedLater(std::move(job), Clock::now() + kAfterFault));
    }
    wake_.notify_all();
}

void WriterQueue::pushLater(WriterJob job) {
    {
        const std::lock_guard lock(mutex_);
        addLater(std::move(job), Clock::now() + kAfterFault);
    }
    wake_.notify_all();
}

void WriterQueue::addLater(WriterJob job, Clock::time_point due) {
    const bool waiting = std::ranges::any_of(later_, [&](const Later& later) {
        return later.job.kind == job.kind && later.job.path == job.path;
    });
    if (!waiting) later_.push_back({std::move(job), due});
}

bool WriterQueue::holdsBackLocked(const WriterJob& job, int tries) const {
    // A record of what the others hold names only what they hold already: nothing waits for it.
    const bool record =
        job.kind == WriterJob::Kind::database && gameCommits_.recordsOthers(job.path);
    return tries <= kTriesHoldingBack && !record;
}

bool WriterQueue::holdsBackAfterFailing(const WriterJob& job) const {
    const std::lock_guard lock(mutex_);
    if (finishing_ || stopping_) return false;
    const auto tries = tries_.find(job.path);
    return holdsBackLocked(job, (tries == tries_.end() ? 0 : tries->second) + 1);
}

WriterQueue::Later WriterQueue::failedLater(WriterJob job, Clock::time_point due) {
    const int tries = ++tries_[job.path];
    const bool holds = holdsBackLocked(job, tries);
    return {std::move(job), due, false, holds};
}

bool WriterQueue::heldBack() const {
    if (finishing_ || stopping_) return false;
    return std::ranges::any_of(later_, &Later::holdsBack);
}

bool WriterQueue::goesNow(const WriterJob& job) const {
    // A newer job of what failed tries it again at once.
    return !heldBack() || std::ranges::any_of(later_, [&](const Later& later) {
        return later.holdsBack && later.job.path == job.path;
    });
}

bool WriterQueue::laterIsDue() const {
    const auto now = Clock::now();
    return std::ranges::any_of(later_, [&](const Later& later) { return later.due <= now; });
}

bool WriterQueue::laterWaitsForAReader() const {
    return std::ranges::any_of(later_, [](const Later& later) { return later.forAReader; });
}

std::optional<std::vector<WriterJob>> WriterQueue::next() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (abandoned_) return std::nullopt;
        if (laterIsDue() ||
            std::ranges::any_of(queue_, [&](const WriterJob& job) { return goesNow(job); })) {
            break;
        }
        if (stopping_ && later_.empty()) return std::nullopt;
        if (later_.empty()) {
            wake_.wait(lock);
        } else {
            // Each waits its own time, whatever else comes and goes meanwhile.
            wake_.wait_until(lock, std::ranges::min(later_, {}, &Later::due).due);
        }
    }
    // What was tried before is older than what is queued, which waits while it may fail again.
    std::vector<WriterJob> batch;
    std::vector<WriterJob> fromQueue;
    std::erase_if(queue_, [&](WriterJob& job) {
        if (!goesNow(job)) return false;
        fromQueue.push_back(std::move(job));
        return true;
    });
    const auto now = Clock::now();
    std::erase_if(later_, [&](Later& later) {
        if (later.due > now) return false;
        batch.push_back(std::move(later.job));
        return true;
    });
    batch.insert(batch.end(), std::make_move_iterator(fromQueue.begin()),
                 std::make_move_iterator(fromQueue.end()));
    if (queue_.empty()) taken_ = queued_;
    working_ = batch;
    lastChance_ = stopping_;
    return batch;
}

void WriterQueue::settle(WriterOutcome outcome) {
    {
        const std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        for (const fs::path& path : outcome.recovered) {
            failing_.erase(path);
            tries_.erase(path);
            // A newer job of it went through: what it held back goes too.
            for (Later& later : later_) {
                if (later.job.path != path || later.forAReader) continue;
                later.holdsBack = false;
                later.due = now;
            }
        }
        if (!std::ranges::any_of(later_, &Later::holdsBack)) {
            for (Later& later : later_) {
                if (later.waitsForAFailure) later.due = std::min(later.due, now);
            }
        }
        const std::size_t untried = later_.size();
        for (auto& [job, error] : outcome.failed) {
            if (failing_.insert_or_assign(job.path, error).second) {
                failures_.push_back({job.path, error});
            }
            later_.push_back(failedLater(std::move(job), now + kAfterFault));
        }
        // Those that wait for a job that failed are tried again with it.
        for (WriterJob& job : outcome.blocked) {
            later_.push_back({std::move(job), now + kAfterFault, false, false, true});
        }
        for (WriterJob& job : outcome.again) {
            addLater(std::move(job), now + kAfterFault);
        }
        for (WriterJob& job : outcome.waiting) {
            later_.push_back({std::move(job), now + kAfterReader, true});
        }
        // What failed in a batch taken on the way out was tried once more: that was the last
        // chance. What came after the batch was taken, or failed in one taken before, goes next.
        if (lastChance_)
            later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(untried), later_.end());
        if (stopping_) {
            for (Later& later : later_) {
                later.due = now;
            }
        }
        working_.clear();
        finished_ = taken_;
    }
    done_.notify_all();
}

std::vector<fs::path> WriterQueue::pending() const {
    std::vector<fs::path> paths;
    for (const WriterJob& job : working_) {
        if (job.kind != WriterJob::Kind::release) addOnce(paths, job.path);
    }
    for (const Later& later : later_) {
        if (later.job.kind != WriterJob::Kind::release) addOnce(paths, later.job.path);
    }
    for (const WriterJob& job : queue_) {
        if (job.kind != WriterJob::Kind::release) addOnce(paths, job.path);
    }
    return paths;
}

std::vector<fs::path> WriterQueue::finish(std::chrono::milliseconds atMost) {
    std::unique_lock lock(mutex_);
    // What failed before is tried at once, and counted in.
    for (Later& later : later_) {
        queue_.push_back(std::move(later.job));
        ++queued_;
    }
    later_.clear();
    queue_.push_back({WriterJob::Kind::release, {}});
    const std::uint64_t target = ++queued_;
    finishing_ = true;
    wake_.notify_all();
    const auto over = [&] { return finished_ >= target && !laterWaitsForAReader(); };
    if (atMost == std::chrono::milliseconds::max()) {
        done_.wait(lock, over);
        finishing_ = false;
        return {};
    }
    deadline_ = Clock::now() + atMost;
    const bool done = done_.wait_until(lock, deadline_, over);
    deadline_ = Clock::time_point::max();
    finishing_ = false;
    if (done) return {};
    gaveUp_ = true;
    return pending();
}

WriterQueue::Clock::time_point WriterQueue::deadline() const {
    const std::lock_guard lock(mutex_);
    return deadline_;
}

void WriterQueue::tellFailingAgain() {
    const std::lock_guard lock(mutex_);
    for (const auto& [path, error] : failing_) {
        const bool told = std::ranges::any_of(
            failures_, [&](const WriterFailure& failure) { return failure.file == path; });
        if (!told) failures_.push_back({path, error});
    }
}

std::vector<WriterFailure> WriterQueue::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

std::map<fs::path, FileError> WriterQueue::failing() const {
    const std::lock_guard lock(mutex_);
    // One whose bytes are not the writer's to write again stays failing until it is saved anew,
    // but is no longer being tried.
    std::map<fs::path, FileError> tried;
    for (const auto& [path, error] : failing_) {
        const auto isOfIt = [&](const WriterJob& job) { return job.path == path; };
        const bool again = std::ranges::any_of(later_, isOfIt, &Later::job) ||
                           std::ranges::any_of(working_, isOfIt) ||
                           std::ranges::any_of(queue_, isOfIt);
        if (again) tried.emplace(path, error);
    }
    return tried;
}

bool WriterQueue::stop(std::chrono::milliseconds atMost) {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    // What failed is tried once more.
    for (Later& later : later_) {
        later.due = Clock::now();
    }
    wake_.notify_all();
    if (!done_.wait_for(lock, gaveUp_ ? 0ms : atMost, [&] { return ended_; })) {
        abandoned_ = true;
        wake_.notify_all();
        done_.wait_for(lock, kLastStep, [&] { return ended_; });
    }
    return ended_;
}

void WriterQueue::ended() {
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    done_.notify_all();
}

}  // namespace engine
