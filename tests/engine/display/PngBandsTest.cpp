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

TEST_F(PngBandsTest, GivesThePixelsOfTheWholePictureBandByBand) {
    const Pixels whole = decodePicture(shippedSheet()).value();
    PngBands bands(shippedSheet(), "General-sheet.png");
    ASSERT_EQ(bands.size(), whole.size);

    // An odd height leaves a short band at the end.
    std::vector<std::uint8_t> joined;
    int rows = 0;
    for (Pixels band = bands.next(7); !band.rgba.empty(); band = bands.next(7)) {
        EXPECT_EQ(band.size.width, whole.size.width);
        rows += band.size.height;
        joined.insert(joined.end(), band.rgba.begin(), band.rgba.end());
    }
    EXPECT_EQ(rows, whole.size.height);
    EXPECT_TRUE(joined == whole.rgba);
}

TEST_F(PngBandsTest, WhatIsNoPictureOrCutOffIsNamed) {
    const std::string bytes = shippedSheet();
    const auto readAll = [](const std::string& bytes) {
        PngBands bands(bytes, "sheet.png");
        while (!bands.next(64).rgba.empty()) {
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
