#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.hpp"

namespace desktop {

/// The words of a command, taken from the left. What is missing or unfit throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    std::string_view word();

    /// A finite number of a size that a script can mean.
    double number();
    int wholeNumber();
    engine::Vec2 point();

    /// All that is left, with the blanks inside it.
    std::string rest();

    /// Throws unless everything has been taken.
    void finish();

private:
    void trim();

    std::string_view rest_;
};

}  // namespace desktop
