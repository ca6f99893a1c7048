/*
 * Builds the larger pieces of a screen from their styles: borders, boxes, backgrounds, holders,
 * headers and page markers. Most tests compare bounds, which are centred on the origin unless a
 * position is given. The seam test reads pixels instead. Where no size is given, several of these
 * pieces take theirs from the screen, 320 by 480.
 */
#include "StyleTest.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/Header.hpp"
#include "qvlibrary/style/Holder.hpp"
#include "qvlibrary/style/PageMarker.hpp"

namespace qv {
namespace {

using PanelsTest = StyleTest;
using enum BorderPiece::Fit;

TEST_F(PanelsTest, BorderPiecesLieInsideTheRectangle) {
    ImageStyle turned = frame("trimmed");
    turned.rotation = -90;
    // The rectangle runs from -50 to 50 and from -30 to 30. Bare numbers after the fit are the
    // insets left, right, top and bottom. The first edge starts at -50 + 20 = -30. The turned
    // frame is 20 by 30, so its edge is 30 high. A left edge ignores its left inset of 7 but is
    // shortened by 10 and 5, and the last corner moves in by 2 and 3. A mirrored corner keeps its
    // place.
    const std::pair<BorderStyle, Bounds> cases[] = {
        {{.topBorder = {{frame("red"), tiled, 20}}}, {-30, -30, 50, -20}},
        {{.bottomBorder = {{.image = frame("red"), .fit = textured, .insetRight = 5, .width = 40}}},
         {5, 20, 45, 30}},
        {{.topBorder = {{turned, scaled}}}, {-50, -30, 50, 0}},
        {{.leftBorder = {{frame("red"), scaled, 7, 0, 10, 5}}}, {-50, -20, -40, 25}},
        {{.rightBorder = {{frame("red"), plain}}}, {40, -5, 50, 5}},
        {{.topLeftCorner = {{.image = frame("trimmed"), .xScale = -1}}}, {-50, -30, -20, -10}},
        {{.bottomRightCorner = {{frame("red"), plain, 0, 2, 0, 3}}}, {38, 17, 48, 27}},
    };
    for (const auto& [style, box] : cases) {
        const auto border = newBorder({style, 0, 0, 100, 60});
        // Child 1 is the single piece of the case; the border as a whole must keep to the
        // rectangle.
        EXPECT_THAT(border->child(1)->contentBounds(), isBox(box));
        EXPECT_THAT(border->contentBounds(), isBox({-50, -30, 50, 30}));
    }

    // An edge that its insets leave no room is built all the same, with no tiles.
    const BorderStyle crowded{.topBorder = {{frame("red"), tiled, 50, 50}}};
    const auto border = newBorder({.style = crowded, .width = 100});
    ASSERT_EQ(border->numChildren(), 2);
    EXPECT_FALSE(border->child(1)->boundsInParent());
    const BoxStyle broken{.color = kRed, .border = BorderStyle{.topBorder = {{frame("pink")}}}};
    EXPECT_THAT(refusal([&] { newBox({broken}); }),
                StartsWith("ERROR : QVStyle : newBorder - cant find border image\n"));
}

TEST_F(PanelsTest, ABoxShowsNoSeamsAtOddSizes) {
    const BorderPiece across{frame("red"), tiled, 10, 10};
    const BorderPiece down{frame("red"), tiled, 0, 0, 10, 10};
    const BorderPiece corner{frame("red")};
    // Edges stop 10 short at both ends to leave room for the corners, and the style's inset of 10
    // keeps the background inside them. All parts are red, so any other colour on screen is a gap
    // between two of them.
    const BorderStyle border{across, across, down, down, corner, corner, corner, corner};
    const BoxStyle style{.color = kRed, .inset = {10, 10, 10, 10}, .border = border};
    newBox({style, 100.3, 100.15, 77, 63})->setScale(0.93);

    const Screenshot screen;
    // Scaled by 0.93, the box covers about 64.5 to 136.1 across and 70.9 to 129.4 down. The scan
    // stays more than a unit inside, clear of the blended outer rim.
    for (double y = 72; y < 128; y += 0.5) {
        for (double x = 66; x < 135; x += 0.5) {
            ASSERT_THAT(screen.at(x, y), looksLike(kRed)) << x << ", " << y;
        }
    }
}

TEST_F(PanelsTest, BackgroundsAreOfThreeKinds) {
    const auto sizeOf = [](const BackgroundStyle& style) {
        // The width of 40 is passed beside the style. It wins over the style's own 5 in the
        // coloured case, while a single untiled image does not heed it.
        return newBackground({.style = style, .width = 40})->contentBounds().size();
    };
    EXPECT_EQ(sizeOf({.image = frame("red"), .tiled = Tiling{}, .height = 20}), (Size{40, 20}));
    // The square frame is enlarged until it covers the screen's height of 480 and keeps its shape;
    // constrainScale leaves it at 10.
    EXPECT_EQ(sizeOf({.image = frame("red")}), (Size{480, 480}));
    EXPECT_EQ(sizeOf({.image = frame("red"), .constrainScale = true}), (Size{10, 10}));
    EXPECT_EQ(sizeOf({.color = kRed, .width = 5, .height = 7}), (Size{40, 7}));
    EXPECT_EQ(newBackground({BackgroundStyle{.color = kRed}}), nullptr);

    const auto box = newBox({BoxStyle{.color = kRed, .inset = {.left = 10, .right = 30}}});
    // The box takes the screen's width, and the insets leave 320 - 10 - 30 = 280.
    EXPECT_THAT(box->background()->contentBounds(), isBox({10, 0, 290, 480}));
    EXPECT_EQ(newBox({BoxStyle{}})->background(), nullptr);
}

TEST_F(PanelsTest, AHoldersLabelKeepsItsAnchoredSide) {
    const HolderStyle style{
        .image = frame("trimmed"), .text = TextStyle{"trimtide", 8}, .xOffset = -12, .anchorX = 0};
    const auto holder = newHolder({style, "1", 100, 100});
    holder->setValue(250);
    EXPECT_THAT(visibleTexts(), ElementsAre("250"));
    // The left side stands at 100 - 12 = 88 and must stay there while the label grows from one
    // digit to three.
    EXPECT_NEAR(holder->label()->contentBounds().xMin, 88, 1e-9);
    EXPECT_THAT(refusal([] { newHolder({HolderStyle{frame("pink")}}); }),
                HasSubstr("Cant find holder background\n"));
}

TEST_F(PanelsTest, AHeaderNeedsItsPicture) {
    const HeaderStyle style{frame("red"), Tiling{}, 50, 30, TextStyle{"trimtide", 8}};
    const auto header = newHeader({.style = style, .label = "Shop", .width = 100});
    // The width of 100 passed here replaces the style's 50, the height of 30 comes from the style,
    // and with no x the header is centred at 160.
    EXPECT_THAT(header->contentBounds(), isBox({110, -15, 210, 15}));
    EXPECT_EQ(refusal([] { newHeader({}); }),
              "ERROR : QVStyle : newHeader - Cant find header background image\n");
}

TEST_F(PanelsTest, ThePageMarkerStaysOnItsDots) {
    const auto dots = newPageMarker({PageMarkerStyle{frame("red"), frame("blue")}, 3});
    EXPECT_THAT(visibleFrames(), ElementsAre("red", "red", "red", "blue"));
    // Pages count from 1. Page 3 puts the marker at 20, and 4 and 0 lie outside the three dots, so
    // it stays there.
    for (const int page : {3, 4, 0}) {
        dots->setIndex(page);
        EXPECT_EQ(dots->currentMarker()->x(), 20);
    }
}

}  // namespace
}  // namespace qv
