#pragma once

#include "qvlibrary/style/TiledImage.hpp"

namespace qv::old {

/// The image as version 1 builds it, for a builder that cannot do without it: when it yields
/// nothing, the cause given is "nil".
ImageStyle requiredImage(const ImageStyle& image);

Tiling unmirrored(Tiling tiling);

/// Makes the group's position mean its present centre for good, however its children change.
void pinCenter(Group& group);

}  // namespace qv::old
