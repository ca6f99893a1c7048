/*
 * Lays out still figures in a grid, so that one picture can compare bodies, looks or moments of an
 * animation. FigureGrid::add is the base of it all: it takes the next cell, scales the figure to
 * it and poses it. addFilmStrip calls add once for each column and then moves each figure further
 * on in time. showFilmStrips picks animations by prefix and gives each a strip.
 */
#include "gallery/Figures.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/display/Screen.hpp"
#include "game/ui/CharacterRig.hpp"

namespace gallery {

using namespace game;

CaseConfig clientOf(Gender gender, double fat, double muscle, int look) {
    return {.goal = {.current = {.cardio = 1, .muscle = muscle, .fat = fat}},
            .story = {.gender = gender},
            .skinAnimation = fmt::format("type{}", look),
            .equipments = EquipmentData::equipments()};
}

// cell_ is worked out from area_, so area_ must stay declared before it in the class. Neither
// columns nor rows may be zero.
FigureGrid::FigureGrid(Page& page, int columns, int rows)
    : page_(page),
      columns_(columns),
      area_(require<Screen>().visibleBounds()),
      cell_{area_.width() / columns, area_.height() / rows} {}

Ref<Character> FigureGrid::add(const CaseConfig& client, std::string caption,
                               const std::string& animation, Seconds moment) {
    constexpr Size kRoom{250, 335};
    constexpr double kCaptionHeight = 11;
    // With 4 columns, the sixth figure finds count_ at 5 and gets column 1, row 1. The increment
    // on the next line then moves the grid on.
    const int column = count_ % columns_;
    const int row = count_++ / columns_;
    const double x = area_.xMin + (column + 0.5) * cell_.width;
    const double feet = area_.yMin + (row + 1) * cell_.height - kCaptionHeight;

    auto figure = page_.put(make<Character>(client), x, feet);
    // The tighter side decides: a cell of 80 by 120 gives the smaller of 80 / 250 and 109 / 335,
    // so 0.32.
    figure->setScale(
        std::min(cell_.width / kRoom.width, (cell_.height - kCaptionHeight) / kRoom.height));
    // The figure's own clock stands still, so its pose comes from the explicit advance alone.
    figure->setTimeScale(0);
    figure->skeleton()->setAnimationByName(animation);
    figure->skeleton()->advance(moment);
    if (!caption.empty()) page_.caption(std::move(caption), x, feet + kCaptionHeight / 2);
    return figure;
}

void FigureGrid::addFilmStrip(const CaseConfig& client, const std::string& animation) {
    // Begins at the next free cell, so it fills one row only when the grid stands at the start of
    // a row. It needs two columns or more, because the step divides by columns_ - 1.
    for (int column = 0; column < columns_; ++column) {
        const auto figure = add(client, column == columns_ / 2 ? animation : "", animation);
        QVSkeleton& body = *figure->skeleton();

        // Short of the very end, at which the figure would go on to its next animation.
        const double length = 0.999 * body.skeleton().data().animation(animation).duration;
        // With 7 columns the steps are sixths of the length: column 3 stands at the middle and
        // column 6 at 0.999 of the end.
        body.advance(Seconds{length * column / (columns_ - 1)});
    }
}

void showFilmStrips(Page& page, std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> animations;
    for (const std::string& name : CharacterRig::movements()) {
        const auto begins = [&](std::string_view prefix) { return name.starts_with(prefix); };
        if (std::ranges::any_of(prefixes, begins)) animations.push_back(name);
    }

    constexpr int kFrames = 7;
    constexpr std::array<std::pair<double, double>, 3> kBuilds{{{120, 10}, {60, 50}, {30, 120}}};
    // Having five rows or more keeps the figures of a short list from growing too large.
    FigureGrid grid(page, kFrames, std::max(static_cast<int>(animations.size()), 5));
    int row = 0;
    for (const std::string& animation : animations) {
        // Build and gender are read before ++row, so row 0 is a male of build {120, 10} with look
        // 1. The pairing of build and gender repeats after six rows.
        const auto [fat, muscle] = kBuilds[row % kBuilds.size()];
        const Gender gender = row % 2 == 0 ? Gender::male : Gender::female;
        grid.addFilmStrip(clientOf(gender, fat, muscle, ++row), animation);
    }
}

}  // namespace gallery
