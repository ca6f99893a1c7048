/*
 * Starts a driver program as a child process and talks to it in lines over two pipes, one to its
 * standard input and one from its standard output. The constructor forks and keeps the parent's
 * ends; send writes a command, and answer collects bytes in pending_ until a whole line is there.
 * kill, and stop when the child ends in time, reap the child and set process_ to -1, which tells
 * the destructor that nothing is left to end.
 */
#include "support/DriveProcess.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failWith(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

fs::path program() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "trimtide-drive";
}

}  // namespace

DriveProcess::DriveProcess(const std::vector<std::string>& arguments) {
    std::array<int, 2> toChild{};
    std::array<int, 2> fromChild{};
    // Close-on-exec keeps the raw pipe ends out of the driver, while the copies that dup2 makes
    // stay open. Otherwise the driver would hold a writing end of its own input and never read the
    // end of it.
    if (pipe2(toChild.data(), O_CLOEXEC) != 0 || pipe2(fromChild.data(), O_CLOEXEC) != 0) {
        failWith("no pipe for the driver");
    }
    const std::string path = program().string();
    std::vector<char*> words{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) {
        words.push_back(const_cast<char*>(argument.c_str()));
    }
    words.push_back(nullptr);

    process_ = fork();
    if (process_ < 0) failWith("cannot start the driver");
    if (process_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execv(path.c_str(), words.data());
        // Reached only when execv fails. The parent then finds the pipe closed, and answer throws.
        _exit(127);
    }
    close(toChild[0]);
    // If this process still held the writing end, read would never report that the driver has
    // ended.
    close(fromChild[1]);
    commands_ = toChild[1];
    answers_ = fromChild[0];
}

DriveProcess::~DriveProcess() {
    if (process_ > 0) kill();
    close(commands_);
    close(answers_);
}

void DriveProcess::send(const std::string& command) {
    const std::string line = command + "\n";
    // A program that has just died leaves a broken pipe, which is found by the next answer.
    const auto ignored = ::signal(SIGPIPE, SIG_IGN);
    (void)!write(commands_, line.data(), line.size());
    ::signal(SIGPIPE, ignored);
}

std::optional<std::string> DriveProcess::answer(Deadline deadline) {
    for (;;) {
        // One read may bring several lines or part of one: of "ok", a line break and "do", this
        // gives "ok" and keeps "do" for the next call. A line already here is given even past the
        // deadline.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{.fd = answers_, .events = POLLIN, .revents = 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno != EINTR) failWith("cannot wait for the driver");
        if (polled <= 0) continue;
        std::array<char, 4096> bytes{};
        const ssize_t count = read(answers_, bytes.data(), bytes.size());
        if (count <= 0) throw std::runtime_error("the driver has ended by itself");
        pending_.append(bytes.data(), static_cast<std::size_t>(count));
    }
}

void DriveProcess::kill() {
    ::kill(process_, SIGKILL);
    int status = 0;
    waitpid(process_, &status, 0);
    process_ = -1;
}

std::optional<int> DriveProcess::stop(int signal, Deadline deadline) {
    ::kill(process_, signal);
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(process_, &status, WNOHANG);
        if (ended == process_) {
            process_ = -1;
            return status;
        }
        // process_ stays set, so a later kill or the destructor still ends the child.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace support
