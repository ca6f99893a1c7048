#pragma once

#include <compare>
#include <map>

#include "qvlibrary/widgets/LayoutAxis.hpp"
#include "qvlibrary/widgets/scrollpages/PageBuilder.hpp"
#include "qvlibrary/widgets/scrollpages/ScrollPages.hpp"

namespace qv {

/// The model that packs pages side by side into lines, and stacks the lines along the scroll axis.
/// Builders count from 1. A content position is 0 at the start, and negative towards the end.
class LineMosaic {
public:
    struct Config {
        LayoutAxis scrollableCoord = LayoutAxis::vertical;  ///< The lines run along the other.
        double maxLimitedSize = 0;                          ///< The most that a line holds.

        // A page exists while its line touches this stretch of the scroll pages' coordinates.
        double maxScrollableSize = 0;
        double minScrollableSize = 0;

        /// Without one, builders stay in the order of their insertion.
        std::function<std::weak_ordering(const PageBuilder&, const PageBuilder&)> comparator;
    };

    struct Line {
        double scrollCoord = 0;  ///< Its centre.
        double scrollSize = 0;
        PageBuilders builders;

        double start() const { return scrollCoord - scrollSize / 2; }
        double end() const { return scrollCoord + scrollSize / 2; }
    };

    /// Where a builder belongs, and whether one that compares equal is there.
    struct Search {
        int index = 1;
        bool found = false;
    };

    LineMosaic(ScrollPagesBase& scrollPages, Config config);

    /// Builds no page and moves none.
    void insertBuilder(Ref<PageBuilder> builder);

    /// Its page goes at once; the others stay where they are.
    void removeBuilder(int index);

    std::optional<int> getBuilderIndex(const PageBuilder& builder) const;

    /// Deprecated: prints a warning. Use `getBuilderIndex`.
    Search indexOfBuilder(const PageBuilder& builder) const;

    /// Builds its page anew, if it is in bounds.
    void reloadBuilder(const PageBuilder& builder);

    /// Sorts by the comparator, which it needs.
    void reorderBuilders();

    void recalculateLinesAndSize();

    /// Gives the builders whose pages it has built.
    PageBuilders loadVisiblePages();

    void unloadInvisiblePages();

    PagePlace getTargetPositionForBuilder(const PageBuilder& builder) const;

    /// The first builder of the line that lies across the origin at that content position.
    std::optional<int> getBuilderIndexForPosition(double position) const;

    /// As above, with the first or the last line for a position beyond them.
    std::optional<int> getBuilderIndexForPositionClamped(double position) const;

    /// The place in x and y.
    Vec2 pointOf(PagePlace place) const;

    /// Null while the builder has no page.
    Ref<DisplayObject> pageOf(const PageBuilder& builder) const;

    const Config& config() const { return config_; }
    const PageBuilders& builders() const { return builders_; }
    int numBuilders() const { return static_cast<int>(builders_.size()); }
    PageBuilder& builderAt(int index) const { return *builders_.at(index - 1); }
    const std::vector<Line>& lines() const { return lines_; }
    double totalLimitedSize() const { return totalLimitedSize_; }
    double totalScrollableSize() const { return lines_.empty() ? 0 : lines_.back().end(); }

private:
    Search search(const PageBuilder& builder) const;
    const Line& lineOf(const PageBuilder& builder) const;
    bool isInBounds(const PageBuilder& builder) const;
    void buildPage(const PageBuilder& builder);
    void removePage(const PageBuilder& builder);

    ScrollPagesBase& scrollPages_;
    Config config_;
    PageBuilders builders_;
    std::map<const PageBuilder*, Ref<DisplayObject>> pages_;
    std::vector<Line> lines_;
    double totalLimitedSize_ = 0;
};

}  // namespace qv
