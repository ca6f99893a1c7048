/*
 * Arranges rectangles without overlap by dropping them one by one onto a skyline. Each rectangle
 * is first widened to a cell with its margins, the cells are sorted and stacked, and the margins
 * are taken off the places at the end. One entry point tries several widths and keeps the cheapest
 * result; the other has a fixed picture and tries two orders. Both throw when nothing fits.
 */
#include "bake/picture/Packing.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kWidthStep = 32;

/// Drops the cells, in the given order, each to the lowest place on the skyline of those before.
Packing stack(const std::vector<Size>& cells, const std::vector<std::size_t>& order, int width) {
    Packing packing{.places = std::vector<Rect>(cells.size())};
    // For each column, the first free row below all cells placed there so far.
    std::vector<int> skyline(width, 0);
    for (const std::size_t index : order) {
        const Size cell = cells[index];
        std::optional<Rect> best;
        for (int x = 0; x + cell.width <= width; ++x) {
            // On a level stretch only the first column is tried, since a cell starting one column
            // further left would rest no lower on the page.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + cell.width);
            // Only a strictly smaller y wins, so the leftmost of equal places is kept. At width
            // 10, cells of 4 by 5, 4 by 3 and 4 by 2 land at (0, 0), (4, 0) and (4, 3).
            if (!best || y < best->y) best = Rect{x, y, cell.width, cell.height};
        }
        // There is a place only if the cell is no wider than the picture; both callers see to that
        // before stacking.
        std::fill_n(skyline.begin() + best->x, cell.width, best->y + cell.height);
        packing.places[index] = *best;
        packing.size = {std::max(packing.size.width, best->x + cell.width),
                        std::max(packing.size.height, best->y + cell.height)};
    }
    return packing;
}

/// The area, with a little against long thin pictures.
int cost(Size size) {
    // A square of 64 costs 4096 + 1024 = 5120, but 128 by 32, of the same area, costs 4096 + 2048
    // = 6144.
    return size.width * size.height + 16 * std::max(size.width, size.height);
}

/// The rectangles with their margins.
std::vector<Size> cellsOf(const std::vector<Size>& sizes, int margin) {
    std::vector<Size> cells;
    for (const Size size : sizes) {
        cells.push_back({size.width + 2 * margin, size.height + 2 * margin});
    }
    return cells;
}

/// The cells' indices, the largest first by `side`; as given where two are alike.
std::vector<std::size_t> largestFirst(const std::vector<Size>& cells, int Size::*side) {
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps equal cells in the given order, so the same input gives the same
    // picture.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return cells[i].*side; });
    return order;
}

/// Moves each place from its cell's corner to its rectangle's.
Packing withoutMargins(Packing packing, const std::vector<Size>& sizes, int margin) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        Rect& place = packing.places[i];
        place = {place.x + margin, place.y + margin, sizes[i].width, sizes[i].height};
    }
    return packing;
}

}  // namespace

Packing pack(const std::vector<Size>& sizes, int margin, int longestSide) {
    const std::vector<Size> cells = cellsOf(sizes, margin);
    int widest = 0;
    for (const Size cell : cells) {
        widest = std::max(widest, cell.width);
    }
    const std::vector<std::size_t> order = largestFirst(cells, &Size::height);

    std::optional<Packing> best;
    // From 100 the widths go 100, 68, 36 and so on, down to the widest cell. The lower limit of 1
    // keeps the width positive when there are no rectangles. If a cell is wider than
    // `longestSide`, no width is tried and the error below follows.
    for (int width = longestSide; width >= std::max(widest, 1); width -= kWidthStep) {
        Packing packing = stack(cells, order, width);
        // The first width whose stack grows too high ends the search.
        if (packing.size.height > longestSide) break;
        // The cost counts the width really used, not the width tried; on a tie the earlier, wider
        // try stays.
        if (!best || cost(packing.size) < cost(best->size)) best = std::move(packing);
    }
    if (!best) {
        throw std::runtime_error(fmt::format("the frames do not fit {0} by {0}", longestSide));
    }
    return withoutMargins(std::move(*best), sizes, margin);
}

Packing packInto(const std::vector<Size>& sizes, int margin, Size picture) {
    const std::vector<Size> cells = cellsOf(sizes, margin);
    const bool narrowEnough =
        std::ranges::all_of(cells, [&](Size cell) { return cell.width <= picture.width; });
    for (int Size::*side : {&Size::height, &Size::width}) {
        if (!narrowEnough) break;
        Packing packing = stack(cells, largestFirst(cells, side), picture.width);
        if (packing.size.height > picture.height) continue;
        // The caller gets the full picture it asked for, even if the cells fill less of it.
        packing.size = picture;
        return withoutMargins(std::move(packing), sizes, margin);
    }
    throw std::runtime_error(
        fmt::format("the frames do not fit {} by {}", picture.width, picture.height));
}

}  // namespace bake
