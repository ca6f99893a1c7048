#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.hpp"

namespace engine {

struct UnhandledError {
    std::string errorMessage;
    std::string stackTrace;
    bool safeCall = false;  ///< It was caught by a protected call of the program's own.
};

/// Everything that went wrong since the launch.
class Faults {
public:
    /// The "unhandledError" event. What no listener handles is printed on the console.
    HandledEvent<const UnhandledError&> unhandledError;

    /// Records the error and sends the event.
    void raise(const UnhandledError& error);

    /// Records a fault that the program has dealt with itself.
    void record(std::string text);

    const std::vector<std::string>& all() const { return texts_; }

private:
    std::vector<std::string> texts_;
    bool raising_ = false;
};

/// The text of the exception being handled.
std::string currentExceptionText();

}  // namespace engine
