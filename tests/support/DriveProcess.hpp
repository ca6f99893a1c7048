#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// The driver program, run as a process of its own beside the test program, fed a command at a time
/// and killed from outside whenever the test likes.
class DriveProcess {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    explicit DriveProcess(const std::vector<std::string>& arguments);
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    void send(const std::string& command);

    /// The next line of the answers; nothing if it has not come by the deadline. Throws when the
    /// program has ended.
    std::optional<std::string> answer(Deadline deadline);

    /// SIGKILL, and waits for it to take effect.
    void kill();

    /// Sends the signal and waits until the program has ended, at most until the deadline, and
    /// gives its status as `waitpid` tells it; nothing if it has not ended by then.
    std::optional<int> stop(int signal, Deadline deadline);

private:
    pid_t process_ = -1;
    int commands_ = -1;
    int answers_ = -1;
    std::string pending_;
};

}  // namespace support
