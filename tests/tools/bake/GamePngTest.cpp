/*
 * Compares the PNG made for the game with a plain PNG of the same bitmap. The two bitmaps, one
 * translucent and one opaque, go through both routes, and the pixels must agree whether they are
 * read in bands by readAll(), decoded whole or read back as a Bitmap. Damaged bytes must end in an
 * error that names the picture.
 */
#include <gmock/gmock.h>

#include "bake/picture/GamePng.hpp"
#include "engine/display/GamePngBands.hpp"
#include "engine/storage/Files.hpp"

namespace bake {
namespace {

using engine::Alpha;
using engine::Pixels;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every alpha, each with colours up to it, over more rows than a band holds.
Bitmap translucent() {
    Bitmap bitmap({67, kBandRows + 9});
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Colours are kept multiplied by alpha, so none may exceed it. At x = 66, y = 0 alpha
            // is 2706 % 256 = 146, red 146 * 66 / 67 = 143 and green 73.
            const std::uint32_t alpha = (x * 41 + y * 7) % 256;
            const std::uint32_t red = alpha * x / bitmap.width();
            const std::uint32_t blue = alpha * y / bitmap.height();
            bitmap.at(x, y) = alpha << 24 | red << 16 | (alpha / 2) << 8 | blue;
        }
    }
    return bitmap;
}

Bitmap opaque() {
    Bitmap bitmap({5, 3});
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // The largest values, 4 * 40 = 160 and 2 * 90 = 180, still fit their bytes, so green
            // and blue do not run into each other.
            bitmap.at(x, y) = 0xFF000000 | static_cast<std::uint32_t>(x * 40 << 8 | y * 90);
        }
    }
    return bitmap;
}

/// Every band, joined, and how they said that their colours are.
std::pair<std::vector<std::uint8_t>, std::vector<Alpha>> readAll(std::string bytes) {
    const auto bands = engine::readPngInBands(std::move(bytes), "Test-sheet.png");
    std::vector<std::uint8_t> joined;
    std::vector<Alpha> alphas;
    // A band without pixels marks the end.
    for (Pixels band = bands->next(); !band.rgba.empty(); band = bands->next()) {
        joined.insert(joined.end(), band.rgba.begin(), band.rgba.end());
        alphas.push_back(band.alpha);
    }
    return {joined, alphas};
}

TEST(GamePng, GivesTheGameThePixelsThatItMadeOfAPlainPngBefore) {
    for (const Bitmap& bitmap : {translucent(), opaque()}) {
        Pixels plain = engine::decodePicture(bitmap.png()).value();
        // Changes the pixels in place and tells whether all were opaque, so it must run before
        // they serve as the measure below.
        const bool isOpaque = plain.premultiply();
        const std::string game = gamePng(bitmap);

        const auto [joined, alphas] = readAll(game);
        EXPECT_TRUE(joined == plain.rgba);
        const auto alpha = isOpaque ? Alpha::opaque : Alpha::premultiplied;
        EXPECT_THAT(alphas, testing::Each(alpha));
        // The division rounds up, as the last band may be partly filled. The count also matters
        // because Each would accept an empty list.
        EXPECT_EQ(alphas.size(), (bitmap.height() + kBandRows - 1) / kBandRows);

        const Pixels whole = engine::decodePicture(game).value();
        EXPECT_TRUE(whole.rgba == plain.rgba);
        EXPECT_EQ(whole.alpha, alpha);
    }
}

TEST(GamePng, ReadsBackAsCairoKeepsIt) {
    const Bitmap bitmap = translucent();
    const Bitmap fromGame = readPng(gamePng(bitmap));
    // Both pictures are read back the same way, so only a difference between the two formats can
    // fail.
    const Bitmap fromPlain = readPng(bitmap.png());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            ASSERT_EQ(fromGame.at(x, y), fromPlain.at(x, y)) << x << ", " << y;
        }
    }
    EXPECT_THROW(readPng("not a picture"), std::runtime_error);
}

TEST(GamePng, WhatIsDamagedOrCutOffIsNamed) {
    const std::string bytes = gamePng(translucent());
    std::string flipped = bytes;  // A bit changed among the pixels breaks their chunk's check.
    // A PNG ends with a closing chunk of 12 bytes, preceded by the 4 of the last check, so 40 from
    // the end lies before both.
    flipped[bytes.size() - 40] ^= 0x10;
    for (const std::string& damaged :
         {bytes.substr(0, 40), bytes.substr(0, bytes.size() / 2), flipped}) {
        // The whole reading is wrapped, as the damage may show only at a later band.
        EXPECT_THAT([&] { readAll(damaged); },
                    ThrowsMessage<engine::FileError>(HasSubstr("Test-sheet.png")));
    }
}

}  // namespace
}  // namespace bake
