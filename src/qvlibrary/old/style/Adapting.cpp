#include "qvlibrary/old/style/Adapting.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/old/style/QVStyleV1.hpp"

namespace qv::old {

ImageStyle requiredImage(const ImageStyle& image) {
    return {.builder = [image] {
        auto built = QVStyleV1::newImage(image);
        ensure(built, "nil");
        return built;
    }};
}

Tiling unmirrored(Tiling tiling) {
    tiling.mirrorHorizontally = false;
    tiling.mirrorVertically = false;
    return tiling;
}

void pinCenter(Group& group) {
    const Vec2 center = group.localBounds().value_or(Bounds{}).center();
    group.setAnchorChildren(false);
    for (const auto& child : group.children()) {
        child->translate(-center.x, -center.y);
    }
}

}  // namespace qv::old
