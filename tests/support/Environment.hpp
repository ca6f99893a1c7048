#pragma once

#include <cstdlib>
#include <string>

namespace support {

/// A whole number from the environment, for the length or seed of a long run.
inline int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

}  // namespace support
