/*
 * Sets out samples of the text styles: fonts and sizes, wrapping and alignment, a shadow, coloured
 * characters, fixed line spacing and a counting number. The bitmap font is loaded first because
 * later samples name it. Two helpers draw the repeated samples, and the rest are placed one by
 * one.
 */
#include "qvlibrary/style/Texts.hpp"

#include "engine/display/Shapes.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/style/LineSpacedText.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace gallery {
namespace {

constexpr Color kSun = Color::hex(0xFFD200);

const TextStyle kTitle{"trimtide", 20};
const TextStyle kBody{"trimtideLight", 13};

void showSizes(Page& page) {
    double y = 8;
    for (const char* font : {"trimtide", "trimtideLight"}) {
        // Texts are placed by their top left corner, so adding each measured height to y starts
        // the next line just below, whatever its size.
        for (const double size : {26, 18, 14, 10, 7}) {
            const auto text = page.put(newText({.style = TextStyle{font, size},
                                                .label = fmt::format("Jump Away, Zoë! {}", size),
                                                .x = 12,
                                                .y = y,
                                                .referencePoint = ReferencePoint::topLeft}));
            y += text->height();
        }
    }
}

void showWrapping(Page& page) {
    // Columns 96 wide at steps of 104 are centred at 56, 160 and 264 with gaps of 8.
    double x = 56;
    for (const auto align : {TextAlign::left, TextAlign::center, TextAlign::right}) {
        // The backdrop has the same centre and size as the text box and is added first, so it lies
        // behind and shows where the text wraps. The newline in the label forces a break as well.
        page.add<Rect>(x, 310, 96, 90)->setFillColor(Color::grey(0, 0.3));
        page.put(newText({.style = kBody,
                          .label = "Keep your client fit and happy.\nEvery day!",
                          .x = x,
                          .y = 310,
                          .width = 96,
                          .height = 90,
                          .align = align}));
        x += 104;
    }
}

}  // namespace

void showTexts(Page& page) {
    // This has to come before the "Loading" and "Shadow" samples, which use the font by name.
    require<QVBitmapText>().loadFont("QVkomikatitle", "qvlibrary/QVAssets/Fonts/");
    showSizes(page);
    page.put(newText({TextStyle{"trimtideRed", 20}, "Time's up", 55, 235}));
    page.put(newText({TextStyle{"QVkomikatitle", 20, kSun}, "Loading", 160, 235}));
    page.put(newText({TextStyle{kSystemFontBold, 18}, "System", 264, 235}));
    showWrapping(page);

    // The shadow style sets only a colour and leaves its font and size unset; the offset moves it
    // 2 right and 2 down.
    page.put(newText({.style = TextStyle{"QVkomikatitle", 22},
                      .label = "Shadow",
                      .x = 80,
                      .y = 385,
                      .shadowStyle = TextStyle{.color = Color::grey(0)},
                      .shadowOffset = {{2, 2}}}));
    // Counted from 1, characters 5 and 6 of "Win 25 coins" are the digits of 25, so only the
    // number is highlighted.
    page.put(newText({.style = kTitle,
                      .label = "Win 25 coins",
                      .x = 230,
                      .y = 385,
                      .colorForCharacter = {{5, kSun}, {6, kSun}}}));
    page.put(newLineSpacedText({.text = {kBody, "Lines at\na fixed spacing"}, .lineSpacing = 26}),
             80, 440);
    // The change to 1000 takes a full second, twice the settle time, so the number is still
    // counting when the page settles.
    page.put(newUpdatableText({.text = {.style = kTitle}, .stringFormat = "%d points"}), 230, 440)
        ->setValue(1000, 1000ms);
    page.settleTime = 500ms;
}

}  // namespace gallery
