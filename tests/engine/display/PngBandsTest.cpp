#include "engine/display/GamePngBands.hpp"
#include "engine/display/PngBands.hpp"
#include "engine/storage/Files.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PngBandsTest = support::EngineTest;

std::string shippedSheet() {
    return require<Files>().read("assets/General/General-sheet.png", Directory::resource).value();
}

/// Most of the shipped sheet as the program itself would save it: a plain PNG, not
/// premultiplied, and of an odd height, which leaves a short band at the end.
std::string plainSheet() {
    Pixels pixels = decodePicture(shippedSheet()).value();
    pixels.unpremultiply();
    pixels.size.height -= 5;
    pixels.rgba.resize(pixels.rgba.size() - std::size_t{5} * pixels.size.width * 4);
    return encodePng(pixels);
}

TEST_F(PngBandsTest, GivesThePixelsOfTheWholePictureBandByBand) {
    for (const std::string& bytes : {shippedSheet(), plainSheet()}) {
        const Pixels whole = decodePicture(bytes).value();
        const auto bands = readPngInBands(bytes, "General-sheet.png");
        std::vector<std::uint8_t> joined;
        int rows = 0;
        for (Pixels band = bands->next(); !band.rgba.empty(); band = bands->next()) {
            EXPECT_EQ(band.size.width, whole.size.width);
            EXPECT_EQ(band.alpha == Alpha::straight, whole.alpha == Alpha::straight);
            rows += band.size.height;
            joined.insert(joined.end(), band.rgba.begin(), band.rgba.end());
        }
        EXPECT_EQ(rows, whole.size.height);
        EXPECT_TRUE(joined == whole.rgba);
    }
    EXPECT_EQ(decodePicture(plainSheet())->alpha, Alpha::straight);
}

TEST_F(PngBandsTest, WhatIsNoPictureOrCutOffIsNamed) {
    const std::string bytes = plainSheet();
    const auto readAll = [](const std::string& bytes) {
        PngBands bands(bytes, "sheet.png");
        while (!bands.next().rgba.empty()) {
        }
    };
    std::string flipped = bytes;  // A bit changed among the pixels breaks their chunk's check.
    flipped[bytes.size() / 2] ^= 0x10;
    for (const std::string& damaged : {std::string("not a picture"), bytes.substr(0, 20),
                                       bytes.substr(0, bytes.size() / 2), flipped}) {
        EXPECT_THAT([&] { readAll(damaged); }, ThrowsMessage<FileError>(HasSubstr("sheet.png")));
    }
}

}  // namespace
}  // namespace engine
