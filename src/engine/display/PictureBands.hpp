#pragma once

#include "engine/display/Pixels.hpp"

namespace engine {

/// A picture read a band of rows at a time, top first, so that a large one is never held whole on
/// its way to the graphics card.
class PictureBands {
public:
    virtual ~PictureBands() = default;

    /// The next rows, as many as the reader takes at a time or the fewer that are left; none once
    /// every row is read. Their `alpha` says whether they are premultiplied. Throws a `FileError`
    /// when the picture is damaged.
    virtual Pixels next() = 0;
};

}  // namespace engine
