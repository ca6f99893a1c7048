#pragma once

#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace support {

/// Serves on loopback for as long as it exists.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // `thread_` is joined right after this, which returns only once listening has ended.
    ~Serving() { server_.stop(); }

    std::string url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

}  // namespace support
