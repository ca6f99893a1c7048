#pragma once

#include <string>

#include "engine/base/Console.hpp"

namespace engine {

/// A word to the player from outside the game's own screens, such as that a save could not be
/// kept. Without a host it is only printed.
class Notices {
public:
    virtual ~Notices() = default;

    virtual void tell(const std::string& title, const std::string& message) {
        printLine("{}: {}", title, message);
    }
};

}  // namespace engine
