#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/Style.hpp"

namespace qv {

struct PageMarkerStyle {
    static constexpr std::string_view kCategory = "pageMarker";

    ImageStyle defaultImage;  ///< A page's dot.
    ImageStyle overImage;     ///< The mark of the current page.
};

/// A row of dots, one a page, centred on its position.
class PageMarker : public Group {
public:
    struct Params {
        Style<PageMarkerStyle> style = 1;
        int pageNumber = 0;       ///< How many pages there are.
        std::optional<double> x;  ///< The middle of the screen's bottom edge when absent.
        std::optional<double> y;
        double xOffset = 10;  ///< From one dot to the next.
        double yOffset = 0;
        StyleSheetSource styleSheet;
    };

    explicit PageMarker(const Params& params);

    const std::vector<Ref<DisplayObject>>& markers() const { return markers_; }
    const Ref<DisplayObject>& currentMarker() const { return currentMarker_; }

    /// Pages count from 1; one that is not there changes nothing.
    void setIndex(int page);

private:
    std::vector<Ref<DisplayObject>> markers_;
    Ref<DisplayObject> currentMarker_;
};

inline namespace QVStyle {

Ref<PageMarker> newPageMarker(const PageMarker::Params& params);

}  // namespace QVStyle
}  // namespace qv
