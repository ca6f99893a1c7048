#pragma once

#include <optional>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Whether this install is among those that send hits. It holds for as long as the rate does.
struct SampleDraw {
    double rate = 100;  ///< In percent.
    bool collecting = true;

    static SampleDraw draw(double rate);

    /// Nothing unless the record is a whole draw.
    static std::optional<SampleDraw> fromJson(const Json& record);
    Json toJson() const;
};

}  // namespace qv
