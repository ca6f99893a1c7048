/*
 * Draws the frames of a baked sheet, picked by name, onto one page for viewing. The sheet's JSON
 * gives the cells, the layout sets their positions and the page's size, and then each cell's
 * picture and label are drawn. The layout must come before the drawing, since it fills in the page
 * positions that both drawing steps use. Frame measures are in base pixels, while the sheet's
 * picture has `kFinestScale` pixels for each of them.
 */
#include "bake/picture/ContactSheet.hpp"

#include <algorithm>
#include <regex>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/core/Files.hpp"
#include "bake/picture/Canvas.hpp"
#include "bake/picture/GamePng.hpp"
#include "bake/picture/Variants.hpp"

namespace bake {
namespace {

constexpr int kPageWidth = 1400;
constexpr int kGap = 10;
constexpr int kLabelSize = 12;
// An estimate for reserving room, as the layout runs before there is a canvas to measure text
// with.
constexpr int kLetterWidth = 7;
constexpr int kLabelHeight = 2 * kLabelSize + 6;

struct Cell {
    std::string name;
    Rect rect;    ///< In the sheet.
    Rect source;  ///< The offset and size of the untrimmed image.
    int x = 0;    ///< On the page.
    int y = 0;
};

// An empty pattern is found in every name, so it keeps all frames. A frame without the source
// fields was not trimmed: its offset is then 0 and its full size its own.
std::vector<Cell> readCells(const ContactSheetOptions& options) {
    const std::regex only(options.only);
    const auto data = nlohmann::json::parse(readFile(options.sheet));
    std::vector<Cell> cells;
    for (const auto& frame : data.at("frames")) {
        const Rect rect{frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")};
        const Cell cell{
            frame.at("name"),
            rect,
            {frame.value("sourceX", 0), frame.value("sourceY", 0),
             frame.value("sourceWidth", rect.width), frame.value("sourceHeight", rect.height)}};
        if (std::regex_search(cell.name, only)) cells.push_back(cell);
    }
    return cells;
}

/// Places the cells and gives the size of the page.
Size layOut(std::vector<Cell>& cells, int zoom) {
    // The page's height is also the top of the next row, below the tallest cell so far. At zoom 2,
    // a first frame "ab" of 50 by 40 takes max(100, 14) = 100 across, so the next cell starts at x
    // = 120 and the next row at y = 10 + 80 + 30 + 10 = 130.
    Size page{kPageWidth, kGap};
    int x = kGap;
    int y = kGap;
    for (Cell& cell : cells) {
        const int width =
            std::max(cell.source.width * zoom, static_cast<int>(cell.name.size()) * kLetterWidth);
        if (x + width + kGap > kPageWidth) {
            x = kGap;
            y = page.height;
        }
        cell.x = x;
        cell.y = y;
        x += width + kGap;
        // A cell too wide for the page gets a row of its own and widens the page.
        page = {std::max(page.width, x),
                std::max(page.height, y + cell.source.height * zoom + kLabelHeight + kGap)};
    }
    return page;
}

void drawImage(cairo_t* canvas, const Cell& cell, cairo_surface_t* picture, int zoom) {
    cairo_save(canvas);
    cairo_translate(canvas, cell.x, cell.y);
    cairo_scale(canvas, zoom, zoom);
    cairo_set_source_rgb(canvas, 0.52, 0.62, 0.68);
    cairo_rectangle(canvas, 0, 0, cell.source.width, cell.source.height);
    cairo_fill(canvas);

    // The backdrop covers the untrimmed size; the trimmed picture is moved to where it lay within
    // that.
    cairo_translate(canvas, cell.source.x, cell.source.y);
    cairo_rectangle(canvas, 0, 0, cell.rect.width, cell.rect.height);
    // The rectangle was added before this scaling and stays in base pixels, while the sheet set as
    // source below is shrunk to match. The negative offset brings the frame's corner to the
    // origin, and the rectangle keeps its neighbours out.
    cairo_scale(canvas, 1.0 / kFinestScale, 1.0 / kFinestScale);
    cairo_set_source_surface(canvas, picture, -cell.rect.x * kFinestScale,
                             -cell.rect.y * kFinestScale);
    cairo_fill(canvas);
    cairo_restore(canvas);
}

void drawLabel(cairo_t* canvas, const Cell& cell, int zoom) {
    const int top = cell.y + cell.source.height * zoom + 2;
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, cell.x, top + kLabelSize);
    cairo_show_text(canvas, cell.name.c_str());
    cairo_move_to(canvas, cell.x, top + 2 * kLabelSize);
    cairo_show_text(canvas, fmt::format("{}x{}", cell.source.width, cell.source.height).c_str());
}

}  // namespace

void writeContactSheet(const ContactSheetOptions& options) {
    std::vector<Cell> cells = blaming(options.sheet, [&] { return readCells(options); });
    // For "art/ui.json" this is "art/ui-ipadhd.png".
    const std::string file = Path(options.sheet).replace_extension().string() + "-ipadhd.png";
    Bitmap sheet = blaming(file, [&] { return readPng(readFile(file)); });
    // The surface borrows the pixels of `sheet`, which must live as long.
    const Surface picture(cairo_image_surface_create_for_data(
                              reinterpret_cast<unsigned char*>(sheet.data()), CAIRO_FORMAT_ARGB32,
                              sheet.width(), sheet.height(), sheet.width() * 4),
                          cairo_surface_destroy);

    Bitmap page(layOut(cells, options.zoom));
    {
        // The inner scope ends the canvas, and with it all drawing, before the page is encoded.
        const Canvas canvas(page);
        cairo_set_source_rgb(canvas, 0.36, 0.45, 0.52);
        cairo_paint(canvas);
        cairo_select_font_face(canvas, "Quicksand", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(canvas, kLabelSize);
        for (const Cell& cell : cells) {
            drawImage(canvas, cell, picture.get(), options.zoom);
            drawLabel(canvas, cell, options.zoom);
        }
    }
    writeFile(options.output, page.png());
}

}  // namespace bake
