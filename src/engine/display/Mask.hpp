#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/display/Texture.hpp"
#include "engine/display/Transform.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

/// A picture laid over an object, which shows through its white and is hidden by its black, by its
/// transparent parts and beyond its edge. It is centred on (x, y) of the object's own coordinates.
struct Mask {
    Ref<Texture> texture;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;

    /// From the mask's texture coordinates to the object's own.
    Transform placement() const;

    bool shows(Vec2 localPoint) const;
};

/// The mask in that very file, a pixel to a content unit: no variant is chosen.
Mask loadMask(const std::string& file, Directory directory = Directory::resource);

/// The mask in the variant of the file that suits the screen, at its base size.
Mask loadScaledMask(const std::string& file, Directory directory = Directory::resource);

}  // namespace engine
