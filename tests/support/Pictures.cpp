/*
 * Draws plain stripes into a PNG in the temporary directory, and builds a sheet whose frames lie
 * inside those stripes.
 */
#include "support/Pictures.hpp"

#include "engine/base/Runtime.hpp"

namespace support {

using namespace engine;

void writeStripes(const std::string& file, PixelSize size, const std::vector<Color>& colors) {
    Pixels pixels(size);
    for (int x = 0; x < size.width; ++x) {
        // Integer division spreads the columns: of 72 with three colours, column 23 gives 69 / 72
        // = 0 and column 24 gives 1.
        const Color& color = colors[x * colors.size() / size.width];
        for (int y = 0; y < size.height; ++y) {
            std::ranges::transform(std::array{color.r, color.g, color.b, color.a}, pixels.at(x, y),
                                   [](double part) { return std::lround(part * 255); });
        }
    }
    require<Files>().write(file, Directory::temporary, encodePng(pixels));
}

Ref<ImageSheet> makeColorSheet() {
    writeStripes("colors-ipad.png", {72, 20}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    // The sheet is 36 wide for 72 pixels, so a stripe is 12 wide here and a frame keeps one unit
    // of margin on either side.
    const std::vector<SheetFrame> frames{{"red", 1, 0, 10, 10},
                                         {"green", 13, 0, 10, 10},
                                         {"blue", 25, 0, 10, 10},
                                         {"trimmed", 13, 0, 10, 10, {{20, 10, 30, 20}}}};
    return std::make_shared<ImageSheet>(
        "colors.png", std::make_shared<SheetInfo>(frames, Size{36, 10}), Directory::temporary);
}

}  // namespace support
