#pragma once

#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace engine {

/// What the program has done to the world outside: plug-in calls, requests, sounds.
class Journal {
public:
    struct Entry {
        std::string service;
        std::string call;
        Json args;
    };

    void note(std::string service, std::string call, Json args = Json::object());

    /// The entries since the last call; of a very long run, the newest.
    std::deque<Entry> take() { return std::exchange(entries_, {}); }

private:
    std::deque<Entry> entries_;
};

}  // namespace engine
