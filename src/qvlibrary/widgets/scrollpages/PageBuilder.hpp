#pragma once

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Stands for one page of a `ScrollPages`, which exists only while it is near the window. A caller
/// with more to say about a page derives from this.
struct PageBuilder {
    Vec2 scrollSize;  ///< The page's extent on each axis.

    /// The page is centred on its origin. One that is a game object runs with the scroll pages.
    std::function<Ref<DisplayObject>(const PageBuilder&)> build;

    // Kept by the model.
    int mosaicPageIndex = 0;  ///< From 1.
    int mosaicLineIndex = 0;  ///< From 1.
    double limitedCoord = 0;  ///< Its centre, from the start of its line.
};

using PageBuilders = std::vector<Ref<PageBuilder>>;

/// A point of the content group.
struct PagePlace {
    double limitedCoord = 0;
    double scrollCoord = 0;

    bool operator==(const PagePlace&) const = default;
};

}  // namespace qv
