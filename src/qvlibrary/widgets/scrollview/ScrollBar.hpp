#pragma once

#include "engine/display/Group.hpp"
#include "engine/time/Tweens.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/widgets/scrollview/ScrollViewOptions.hpp"

namespace qv {

/// The look of every scroll bar, unless a game provides another to the runtime.
struct ScrollBarTheme {
    SpriteSheet sheet{"qvlibrary/QVAssets/QVScrollBar/QVScrollBar-sheet.png"};
    std::string topFrame = "scrollBar_top";
    std::string middleFrame = "scrollBar_middle";
    std::string bottomFrame = "scrollBar_bottom";
    Size frameSize{8, 4};
};

/// The thin bar on the right edge of a scroll view, for the heights that the view has when the bar
/// is made. It starts transparent, at the top.
class ScrollBar : public Group {
public:
    explicit ScrollBar(const ScrollViewOptions& view);

    /// Goes to the place that stands for that position of the content, while the content lies
    /// above the view's top by less than the scroll height; elsewhere it stays where it is.
    void follow(double contentY);

    /// The places for the content at its start and at its end.
    void toStart();
    void toEnd();

    void show();
    void fadeOut();

private:
    double viewHeight_;
    double scrollHeight_;
    double length_;
    void setOffset(double fromTop);

    std::optional<Tween> fade_;  ///< Present from a fade's start to the next `show`.
};

}  // namespace qv
