#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/FileError.hpp"

namespace engine {

/// A disk that forgets as Linux does: a flush that fails loses the bytes that it did not write,
/// and a later flush of the same file reports success without writing them, unless it was written
/// again since. It fails the flushes of the files and folders that it is told to, notes
/// "file <inode>" for each flush that reached it and "folder <name>" or "folder <name> failed" for
/// each folder, can hold the flushes of other threads than one until it lets them go, can take a
/// while for each flush of a file, and can be full, so that the bytes handed to it are refused.
class ForgetfulDisk : public Disk {
public:
    void flush(int descriptor, const std::filesystem::path& file) override {
        struct stat status {};
        fstat(descriptor, &status);
        std::this_thread::sleep_for(flushTime_.load());
        std::unique_lock lock(mutex_);
        ++waiting_;
        held_.notify_all();
        held_.wait(lock, [&] { return !held(); });
        --waiting_;
        keep(descriptor, status);
        if (refusing(file.filename().string())) {
            lost_[status.st_ino] = writtenAt(status);
            throw FileError(file.string() + ": flushing it: Input/output error",
                            FileError::Step::flush, std::make_error_code(std::errc::io_error));
        }
        if (!isLost(status)) {
            lost_.erase(status.st_ino);
            onDisk_.insert(status.st_ino);
        }
        notes_.push_back("file " + std::to_string(status.st_ino));
    }

    void handOver(const std::filesystem::path& file, std::string_view bytes,
                  fileBytes::Writing how) override {
        {
            const std::lock_guard lock(mutex_);
            if (full_) {
                // The file is made, and emptied when it is replaced, before its bytes find no room.
                Disk::handOver(file, "", how);
                throw FileError(file.string() + ": writing it: No space left on device",
                                FileError::Step::write,
                                std::make_error_code(std::errc::no_space_on_device));
            }
        }
        Disk::handOver(file, bytes, how);
    }

    void flushFolder(const std::filesystem::path& folder) override {
        std::unique_lock lock(mutex_);
        ++waiting_;
        held_.notify_all();
        held_.wait(lock, [&] { return !held() && !holdingFolders_; });
        --waiting_;
        const std::string name = folder.filename().string();
        if (refusing(name)) {
            notes_.push_back("folder " + name + " failed");
            throw FileError(folder.string() + ": flushing the folder: Input/output error",
                            FileError::Step::flush, std::make_error_code(std::errc::io_error));
        }
        notes_.push_back("folder " + name);
    }

    /// The next flushes of a file or folder of that name fail, that many of them.
    void refuse(const std::string& name, int times = 1) {
        const std::lock_guard lock(mutex_);
        for (int time = 0; time < times; ++time) {
            refused_.insert(name);
        }
    }

    void allow() {
        const std::lock_guard lock(mutex_);
        refused_.clear();
    }

    /// Refuses every hand-over of bytes until `makeRoom`.
    void fill() {
        const std::lock_guard lock(mutex_);
        full_ = true;
    }

    void makeRoom() {
        const std::lock_guard lock(mutex_);
        full_ = false;
    }

    /// Each flush of a file takes that long from now on.
    void slowDown(std::chrono::milliseconds each) { flushTime_ = each; }

    /// Holds every flush of the other threads until `letGo`.
    void hold() {
        const std::lock_guard lock(mutex_);
        holder_ = std::this_thread::get_id();
    }

    /// Holds every flush of a folder, whatever the thread, until `letGo`.
    void holdFolders() {
        const std::lock_guard lock(mutex_);
        holdingFolders_ = true;
    }

    /// Waits until a flush is held.
    void awaitHeldFlush() {
        std::unique_lock lock(mutex_);
        held_.wait(lock, [&] { return waiting_ > 0; });
    }

    void letGo() {
        {
            const std::lock_guard lock(mutex_);
            holder_ = {};
            holdingFolders_ = false;
        }
        held_.notify_all();
    }

    /// Whether the bytes that the file holds now were flushed and not lost.
    bool holdsFlushedBytes(const std::filesystem::path& file) const {
        struct stat status {};
        if (stat(file.c_str(), &status) != 0) return false;
        const std::lock_guard lock(mutex_);
        return onDisk_.contains(status.st_ino) && !isLost(status);
    }

    std::vector<std::string> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(notes_, {});
    }

    ForgetfulDisk() = default;
    ForgetfulDisk(const ForgetfulDisk&) = delete;
    ForgetfulDisk& operator=(const ForgetfulDisk&) = delete;

    ~ForgetfulDisk() override {
        for (const int kept : kept_) {
            close(kept);
        }
    }

private:
    /// Keeps each file that it flushed open, so that its number is not given to a new file.
    void keep(int descriptor, const struct stat& status) {
        if (keptFiles_.insert(status.st_ino).second) kept_.push_back(dup(descriptor));
    }

    bool held() const {
        return holder_ != std::thread::id() && holder_ != std::this_thread::get_id();
    }

    /// A file written since, or a new file of the same number, is written by its next flush.
    static std::int64_t writtenAt(const struct stat& status) {
        return status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec;
    }

    bool isLost(const struct stat& status) const {
        const auto lost = lost_.find(status.st_ino);
        return lost != lost_.end() && lost->second == writtenAt(status);
    }

    bool refusing(const std::string& name) {
        const auto refused = refused_.find(name);
        if (refused == refused_.end()) return false;
        refused_.erase(refused);
        return true;
    }

    mutable std::mutex mutex_;
    std::atomic<std::chrono::milliseconds> flushTime_{};
    std::condition_variable held_;
    std::thread::id holder_;
    int waiting_ = 0;
    bool full_ = false;
    bool holdingFolders_ = false;
    std::multiset<std::string> refused_;
    std::map<ino_t, std::int64_t> lost_;
    std::set<ino_t> onDisk_;
    std::vector<std::string> notes_;
    std::set<ino_t> keptFiles_;
    std::vector<int> kept_;
};

}  // namespace engine
