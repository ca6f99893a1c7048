#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Builds a list's item, centred on its own origin, from its number, or from its number and its
/// section. Both count from 1.
class ItemCallback {
public:
    ItemCallback() = default;

    template <std::invocable<int, int> Function>
    requires(!std::same_as<Function, ItemCallback>) ItemCallback(Function function)
        : build_(std::move(function)) {}

    template <std::invocable<int> Function>
    ItemCallback(Function function)
        : build_([function](int index, int) mutable { return function(index); }) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    Ref<DisplayObject> operator()(int index, int section) const { return build_(index, section); }

private:
    std::function<Ref<DisplayObject>(int, int)> build_;
};

/// Plays on an item that comes or goes, and calls back when it has finished.
using ItemAnimation = std::function<void(DisplayObject& item, Action onComplete)>;

struct ScrollListParams {
    std::optional<int> numItems;  ///< Required. In a sectioned list, the number of sections.
    ItemCallback itemCallback;    ///< Required.

    // Required: where the items start and a focused item is centred, in the list's coordinates.
    std::optional<double> centerX;
    std::optional<double> centerY;

    bool disableFocus = false;  ///< The list glides on after a drag instead of snapping to an item.
    int initialFocus = 1;
    bool disableLazy = false;  ///< Every item is built at once, not as it nears the screen.

    // The gap before every item.
    double xOffset = 0;
    double yOffset = 0;

    // The window that the items keep covering, in content coordinates.
    std::optional<double> leftBorder;
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;

    std::string scrollMaskFile;

    // Sections need both callbacks and `disableLazy`.
    std::function<Ref<DisplayObject>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    double headerPreviousOffSet = 0;  ///< Shifts a header, and nothing else.
    double headerNextOffSet = 0;      ///< The gap after a header.
};

}  // namespace qv
