#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "gallery/Page.hpp"
#include "game/ui/Character.hpp"

namespace gallery {

/// A client of that build and look, who owns every gadget.
game::CaseConfig clientOf(game::Gender gender, double fat, double muscle, int look = 1);

/// Figures in equal cells over the whole page, row by row.
class FigureGrid {
public:
    FigureGrid(Page& page, int columns, int rows);

    /// Puts a figure into the next cell, frozen at that moment of an animation.
    Ref<game::Character> add(const game::CaseConfig& client, std::string caption,
                             const std::string& animation = "idle1", Seconds moment = {});

    /// Fills a row with even moments of an animation, from its start to its end.
    void addFilmStrip(const game::CaseConfig& client, const std::string& animation);

private:
    Page& page_;
    int columns_;
    Bounds area_;
    Size cell_;
    int count_ = 0;
};

/// A film strip of each animation whose name begins with one of these, on changing clients.
void showFilmStrips(Page& page, std::initializer_list<std::string_view> prefixes);

}  // namespace gallery
