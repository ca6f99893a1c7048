#pragma once

#include "engine/display/Pixels.hpp"

namespace engine {

/// A picture read a band of rows at a time, top first, so that a large one is never held whole on
/// its way to the graphics card.
class PictureBands {
public:
    virtual ~PictureBands() = default;

    /// The next rows, `rows` of them or the fewer that are left, not premultiplied; none once every
    /// row is read. Throws a `FileError` when the picture is damaged.
    virtual Pixels next(int rows) = 0;
};

}  // namespace engine
