#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace support {

/// A named pipe in place of a file, which nothing else opens: a reader or a writer that opens it
/// as it would a file waits for ever. Should one still wait on it after a moment, the pipe is
/// opened from the other side to let it go, and `waitedOn` tells of it.
class NamedPipe {
public:
    /// The side that what is tried may open it from.
    enum class Side { reading, writing };

    explicit NamedPipe(std::filesystem::path path, Side side = Side::reading,
                       std::chrono::milliseconds patience = std::chrono::seconds{2});
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Whether a reader or a writer had to be let go.
    bool waitedOn() const { return waitedOn_; }

private:
    void watch(Side side, std::chrono::milliseconds patience);

    std::filesystem::path path_;
    std::atomic<bool> waitedOn_ = false;
    std::mutex mutex_;
    std::condition_variable done_;
    bool ending_ = false;
    std::thread watcher_;
};

}  // namespace support
