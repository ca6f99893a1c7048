/*
 * Lays builders out in lines and keeps pages for those whose line is in bounds. A change to the
 * list ends in `recalculateLinesAndSize`, which writes the page index, line index and cross-axis
 * coordinate back into each builder; the lookups and bounds checks read them from there. Pages
 * follow separately: `loadVisiblePages` and `unloadInvisiblePages` compare the lines with the
 * content's current position. `pages_`, keyed by the builder's address, records which builders
 * have a page.
 */
#include "qvlibrary/widgets/scrollpages/LineMosaic.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {

LineMosaic::LineMosaic(ScrollPagesBase& scrollPages, Config config)
    : scrollPages_(scrollPages), config_(std::move(config)) {}

void LineMosaic::insertBuilder(Ref<PageBuilder> builder) {
    // A builder that compares equal to one in the list goes in front of the one that the search
    // hits.
    const int index = search(*builder).index;
    builders_.insert(builders_.begin() + (index - 1), std::move(builder));
    recalculateLinesAndSize();
}

void LineMosaic::removeBuilder(int index) {
    if (index < 1 || index > numBuilders()) return;
    // This copy keeps the builder alive past the erase, for `removePage`. The layout is rebuilt
    // before the page goes, so the page's hooks already see indices without a gap.
    const auto builder = builders_[index - 1];
    builders_.erase(builders_.begin() + (index - 1));
    recalculateLinesAndSize();
    removePage(*builder);
}

std::optional<int> LineMosaic::getBuilderIndex(const PageBuilder& builder) const {
    const int index = builder.mosaicPageIndex;
    // A removed builder keeps its old index, so the address found in that slot decides whether it
    // is still in the list.
    if (index < 1 || index > numBuilders() || &builderAt(index) != &builder) return std::nullopt;
    return index;
}

LineMosaic::Search LineMosaic::indexOfBuilder(const PageBuilder& builder) const {
    printText(
        "WARNING :: LineMosaic :: indexOfBuilder :: This function is deprecated. Use "
        "getBuilderIndex instead");
    return search(builder);
}

void LineMosaic::reloadBuilder(const PageBuilder& builder) {
    if (!isInBounds(builder)) return;
    removePage(builder);
    buildPage(builder);
}

void LineMosaic::reorderBuilders() {
    ensure(config_.comparator, "LineMosaic :: Error reorderBuilders needs a comparator");
    // Builders that compare equal keep their order. Pages already built are not moved to the new
    // layout here.
    std::ranges::stable_sort(builders_, [this](const auto& one, const auto& other) {
        return std::is_lt(config_.comparator(*one, *other));
    });
    recalculateLinesAndSize();
}

void LineMosaic::recalculateLinesAndSize() {
    lines_.clear();
    totalLimitedSize_ = 0;
    double lineStart = 0;
    double filled = 0;
    for (int index = 1; const auto& builder : builders_) {
        const double limitedSize = along(crossAxis(config_.scrollableCoord), builder->scrollSize);
        // With a maximum of 100, sizes 40, 50 and 30 give one line with centres at 20 and 65, and
        // a second line with the 30 centred at 15. A builder larger than the maximum still gets a
        // line.
        if (lines_.empty() || filled + limitedSize > config_.maxLimitedSize) {
            lineStart = totalScrollableSize();
            filled = 0;
            lines_.emplace_back();
        }
        Line& line = lines_.back();
        // The line is as deep as its deepest builder so far, so its centre is worked out again for
        // each one that joins.
        line.scrollSize =
            std::max(line.scrollSize, along(config_.scrollableCoord, builder->scrollSize));
        line.scrollCoord = lineStart + line.scrollSize / 2;
        line.builders.push_back(builder);

        builder->mosaicPageIndex = index++;
        builder->mosaicLineIndex = static_cast<int>(lines_.size());
        builder->limitedCoord = filled + limitedSize / 2;
        filled += limitedSize;
        totalLimitedSize_ = std::max(totalLimitedSize_, filled);
    }
}

// A page's own hooks may change the list, so these two choose first and act afterwards.

PageBuilders LineMosaic::loadVisiblePages() {
    const auto isDue = [this](const Ref<PageBuilder>& builder) {
        return isInBounds(*builder) && !pages_.contains(builder.get());
    };
    PageBuilders due;
    std::ranges::copy_if(builders_, std::back_inserter(due), isDue);
    for (const auto& builder : due) {
        // Asked a second time, since building an earlier page may have changed the list or moved
        // the content.
        if (isDue(builder)) buildPage(*builder);
    }
    return due;
}

void LineMosaic::unloadInvisiblePages() {
    PageBuilders gone;
    std::ranges::copy_if(builders_, std::back_inserter(gone), [this](const auto& builder) {
        return pages_.contains(builder.get()) && !isInBounds(*builder);
    });
    for (const auto& builder : gone) {
        removePage(*builder);
    }
}

PagePlace LineMosaic::getTargetPositionForBuilder(const PageBuilder& builder) const {
    return {builder.limitedCoord, lineOf(builder).scrollCoord};
}

std::optional<int> LineMosaic::getBuilderIndexForPosition(double position) const {
    // The end is exclusive, so a shared edge belongs to the later line: at position -100, lines
    // from 0 to 100 and from 100 to 200 give the second.
    const auto line = std::ranges::find_if(lines_, [point = -position](const Line& one) {
        return one.start() <= point && point < one.end();
    });
    if (line == lines_.end()) return std::nullopt;
    return line->builders.front()->mosaicPageIndex;
}

std::optional<int> LineMosaic::getBuilderIndexForPositionClamped(double position) const {
    if (lines_.empty()) return std::nullopt;
    // Past the start, the first builder is the answer. A position that no line covers, such as the
    // exact end of the content, falls to the last line.
    if (position > 0) return 1;
    return getBuilderIndexForPosition(position).value_or(
        lines_.back().builders.front()->mosaicPageIndex);
}

Vec2 LineMosaic::pointOf(PagePlace place) const {
    return onAxis(config_.scrollableCoord, place.scrollCoord) +
           onAxis(crossAxis(config_.scrollableCoord), place.limitedCoord);
}

Ref<DisplayObject> LineMosaic::pageOf(const PageBuilder& builder) const {
    const auto found = pages_.find(&builder);
    return found == pages_.end() ? nullptr : found->second;
}

LineMosaic::Search LineMosaic::search(const PageBuilder& builder) const {
    // Without a comparator the place is behind the last builder, so an insertion appends.
    if (!config_.comparator) return {numBuilders() + 1};
    // A binary search, which needs the list sorted by the comparator. On a miss `low` ends on the
    // first builder that sorts after the given one, or one past the last.
    int low = 1;
    for (int high = numBuilders(); low <= high;) {
        const int middle = (low + high) / 2;
        const auto order = config_.comparator(builderAt(middle), builder);
        if (std::is_eq(order)) return {middle, true};
        if (std::is_lt(order)) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return {low};
}

const LineMosaic::Line& LineMosaic::lineOf(const PageBuilder& builder) const {
    // Relies on the line index stored in the builder, so the builder must be in the list; `at`
    // throws for an index outside the lines.
    return lines_.at(builder.mosaicLineIndex - 1);
}

bool LineMosaic::isInBounds(const PageBuilder& builder) const {
    if (!getBuilderIndex(builder)) return false;
    const Line& line = lineOf(builder);
    const double position = along(config_.scrollableCoord, scrollPages_.content().position());
    // At position -100, a line from 80 to 140 lies at -20 to 40, which is in bounds for a stretch
    // from 0 to 300. Edges that just touch count as well.
    return line.end() + position >= config_.minScrollableSize &&
           line.start() + position <= config_.maxScrollableSize;
}

void LineMosaic::buildPage(const PageBuilder& builder) {
    const auto page = builder.build(builder);
    ensure(page, "LineMosaic :: Error a builder has built no page");
    pages_[&builder] = page;
    scrollPages_.content().insert(page);
    // Placed before it joins the scroll pages as a game object, so whatever runs on joining finds
    // the page in position.
    page->setPosition(pointOf(getTargetPositionForBuilder(builder)));
    if (auto* gameObject = dynamic_cast<QVGameObject*>(page.get())) {
        scrollPages_.gameObject_insert(*gameObject);
    }
}

void LineMosaic::removePage(const PageBuilder& builder) {
    const auto page = pageOf(builder);
    if (!page) return;
    // Forgotten before the hooks run, so a nested call for the same builder finds no page and
    // returns. `page` keeps the object alive until the end.
    pages_.erase(&builder);
    if (auto* gameObject = dynamic_cast<QVGameObject*>(page.get())) {
        if (gameObject->gameObject_parent()) gameObject->gameObject_removeSelf();
        gameObject->gameObject_stop();
    }
    page->removeSelf();
}

}  // namespace qv
