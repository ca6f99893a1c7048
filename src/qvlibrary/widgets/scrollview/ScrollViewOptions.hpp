#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/TouchEvent.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The way in which the content moves.
enum class ScrollDirection { up, down, left, right };

/// A touch on a scroll view, or the news that its content has glided into an end.
struct ScrollViewEvent {
    std::optional<TouchEvent> touch;  ///< As the view handled it; absent at an end.
    DisplayObject* target = nullptr;  ///< The scroll view for a touch, its content view at an end.
    std::optional<ScrollDirection> direction;
    bool limitReached = false;
};

/// What is absent comes from the `ScrollBarTheme`.
struct ScrollBarOptions {
    Ref<const ImageSheet> sheet;
    std::optional<int> topFrame;
    std::optional<int> middleFrame;
    std::optional<int> bottomFrame;
};

struct ScrollViewOptions {
    static constexpr std::string_view kCategory = "scrollView";

    double left = 0;
    double top = 0;
    std::optional<double> x;  ///< The centre, in place of `left` and `top`.
    std::optional<double> y;
    double width = 320;
    double height = 480;
    std::string id = "widget_scrollView";
    Directory baseDir = Directory::resource;  ///< Kept by the clipping container.
    std::function<void(const ScrollViewEvent&)> listener;

    bool hideBackground = false;  ///< Hidden, it still catches touches.
    Color backgroundColor;

    double topPadding = 0;
    double bottomPadding = 0;
    double leftPadding = 0;
    double rightPadding = 0;

    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    double friction = 0.972;   ///< What is left of the velocity after a frame.
    double maxVelocity = 1.5;  ///< In content units a millisecond.

    // The scrollable area, which starts at least as large as the view.
    double scrollWidth = 0;
    double scrollHeight = 0;

    bool hideScrollBar = false;
    bool isLocked = false;               ///< Touches reach the listener, but move nothing.
    Millis scrollStopThreshold = 250ms;  ///< A longer touch leaves no momentum.
    bool isBounceEnabled = true;
    bool autoHideScrollBar = true;
    ScrollBarOptions scrollBarOptions;
};

}  // namespace qv
