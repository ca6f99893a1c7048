#include "support/NamedPipe.hpp"

#include <array>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

namespace fs = std::filesystem;

NamedPipe::NamedPipe(fs::path path, Side side, std::chrono::milliseconds patience)
    : path_(std::move(path)) {
    std::error_code ignored;
    fs::remove(path_, ignored);
    if (mkfifo(path_.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), "mkfifo " + path_.string());
    }
    watcher_ = std::thread([this, side, patience] { watch(side, patience); });
}

NamedPipe::~NamedPipe() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    done_.notify_all();
    watcher_.join();
}

void NamedPipe::watch(Side side, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    const auto ending = [this] { return ending_; };
    if (done_.wait_for(lock, patience, ending)) return;
    constexpr std::chrono::milliseconds kEvery{20};
    if (side == Side::writing) {
        // A writer that waits goes on once there is a reader, and what it writes tells of it.
        const int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        std::array<char, 4096> bytes{};
        while (!done_.wait_for(lock, kEvery, ending)) {
            if (reader >= 0 && read(reader, bytes.data(), bytes.size()) > 0) waitedOn_ = true;
        }
        if (reader >= 0) close(reader);
        return;
    }
    while (!done_.wait_for(lock, kEvery, ending)) {
        // This opens only while a reader has the pipe open, as one that waits has; once it is
        // closed again, the reader reads the end of the pipe.
        const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer < 0) continue;
        waitedOn_ = true;
        close(writer);
    }
}

}  // namespace support
