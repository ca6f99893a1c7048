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
    std::vector<int> skyline(width, 0);
    for (const std::size_t index : order) {
        const Size cell = cells[index];
        std::optional<Rect> best;
        for (int x = 0; x + cell.width <= width; ++x) {
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + cell.width);
            if (!best || y < best->y) best = Rect{x, y, cell.width, cell.height};
        }
        std::fill_n(skyline.begin() + best->x, cell.width, best->y + cell.height);
        packing.places[index] = *best;
        packing.size = {std::max(packing.size.width, best->x + cell.width),
                        std::max(packing.size.height, best->y + cell.height)};
    }
    return packing;
}

/// The area, with a little against long thin pictures.
int cost(Size size) {
    return size.width * size.height + 16 * std::max(size.width, size.height);
}

}  // namespace

Packing pack(const std::vector<Size>& sizes, int margin, int longestSide) {
    std::vector<Size> cells;
    int widest = 0;
    for (const Size size : sizes) {
        cells.push_back({size.width + 2 * margin, size.height + 2 * margin});
        widest = std::max(widest, cells.back().width);
    }
    std::vector<std::size_t> tallestFirst(cells.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [&](std::size_t i) { return cells[i].height; });

    std::optional<Packing> best;
    for (int width = longestSide; width >= std::max(widest, 1); width -= kWidthStep) {
        Packing packing = stack(cells, tallestFirst, width);
        if (packing.size.height > longestSide) break;
        if (!best || cost(packing.size) < cost(best->size)) best = std::move(packing);
    }
    if (!best) {
        throw std::runtime_error(fmt::format("the frames do not fit {0} by {0}", longestSide));
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        Rect& place = best->places[i];
        place = {place.x + margin, place.y + margin, sizes[i].width, sizes[i].height};
    }
    return *best;
}

}  // namespace bake
