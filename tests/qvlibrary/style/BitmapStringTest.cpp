/*
 * Checks bitmap strings from the font file up to the pixels: parsing, layout, changes to a living
 * string, colours, the choice of picture, and the fall back to system text. The layout tests build
 * their strings straight from kFont through write, so that every expected corner can be worked out
 * by hand. The later ones go through makeText and QVBitmapText, which decide by the font's name
 * whether a text becomes a BitmapString at all.
 */
#include <filesystem>
#include <fstream>

#include "StyleTest.hpp"
#include "engine/base/Faults.hpp"
#include "qvlibrary/style/text/BitmapString.hpp"
#include "qvlibrary/style/text/SystemText.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

/// At size 11 a pixel of this font is a unit. Its letters are 8 wide and 10 apart.
constexpr std::string_view kFont =
    "info face=\"Two words\" size=10 outline=2\r\n"
    "  common lineHeight=12 base=10 scaleW=100 scaleH=50\n"
    "page id=0 file=\"trimtide.png\"\n"
    "chars count=4\n\n"
    "char id=32 width=0 height=0 xadvance=5 page=0\n"
    "char id=97 x=10 y=20 width=8 height=8 xoffset=1 yoffset=2 xadvance=9 page=0\n"
    "char\tid=98 width=8 height=8 xoffset=1 yoffset=2 xadvance=9 page=0 stray xadvance=50\n"
    "char id=233 width=8 height=8 xoffset=1 yoffset=2 xadvance=9 page=0\n"
    "char id=95 width=8 height=2 xoffset=1 yoffset=12 xadvance=9 page=0\n"
    "kerning first=97 second=98 amount=-2";

class BitmapStringTest : public StyleTest {
protected:
    static Ref<BitmapString> write(TextObject::Params params) {
        // Overrides any size in the params: the numbers expected below hold only at size 11, where
        // the scale is 1.
        params.fontSize = 11;
        return glyphfont::newString(glyphfont::parse(kFont), params);
    }

    /// The top left corner of each glyph, from that of the string's box.
    static std::vector<Vec2> corners(const BitmapString& string) {
        std::vector<Vec2> all;
        for (const auto& quad : string.layout().quads()) {
            const Bounds box = string.boxOf(quad);
            // Boxes are measured from the middle of the string, so half its size is added to count
            // from the top left corner.
            all.push_back({box.xMin + string.width() / 2, box.yMin + string.height() / 2});
        }
        return all;
    }
};

TEST_F(BitmapStringTest, ReadsAFontAndRefusesADamagedOne) {
    const auto font = glyphfont::parse(kFont);
    // The box in the picture over its size: 10/100, 20/50, 18/100 and 28/50.
    EXPECT_THAT(font->find('a')->uv, isBox({0.1, 0.4, 0.18, 0.56}));
    // The line of b has a bare word and then a second xadvance of 50; the first value, 9, is the
    // one that counts.
    EXPECT_EQ(font->find('b')->xadvance, 9);
    EXPECT_EQ(font->find(' ')->page, nullptr);

    // A font without characters gives null. A glyph with an area but no declared page, a base of 0
    // and a missing picture throw instead.
    EXPECT_EQ(glyphfont::parse("common base=10"), nullptr);
    EXPECT_ANY_THROW(glyphfont::parse("common base=10\nchar id=97 width=1 height=1 page=0"));
    EXPECT_ANY_THROW(glyphfont::parse("common base=0\nchar id=32"));
    EXPECT_ANY_THROW(glyphfont::parse("page id=0 file=\"missing.png\""));
}

TEST_F(BitmapStringTest, LaysOutWordsAndLines) {
    struct Case {
        TextObject::Params params;
        std::vector<Vec2> corners;
        Size box;
    };
    // Letters advance by 10, a space by 5, a line by 12, and b after a is drawn 2 closer: "aab"
    // puts b at 10 + 10 - 2 = 18 and is 18 + 8 = 26 wide. Characters that the font lacks and
    // broken UTF-8 are skipped, and the kerning reaches across them. A text with no glyphs still
    // has a box of 1 by 10. A word wider than the limit is broken, and a closing line break adds
    // an empty line. A height is shared out above and below, (20 - 10) / 2 = 5, but one too small
    // for the text is ignored.
    const Case cases[] = {
        {{.text = ""}, {}, {1, 10}},
        {{.text = "??"}, {}, {1, 10}},
        {{.text = "aab"}, {{0, 2}, {10, 2}, {18, 2}}, {26, 10}},
        {{.text = "a?\xC3"
                  "b"},
         {{0, 2}, {8, 2}},
         {16, 10}},
        {{.text = "a  a"}, {{0, 2}, {20, 2}}, {28, 10}},
        {{.text = "_"}, {{0, 10}}, {8, 12}},  // Below the baseline, lifted to it.
        {{.text = "a _"}, {{0, 2}, {15, 10}}, {23, 12}},
        {{.text = "a\n"}, {{0, 2}}, {8, 22}},
        {{.text = "a aa", .width = 23}, {{0, 2}, {0, 14}, {10, 14}}, {23, 22}},
        {{.text = "aaa", .width = 20}, {{0, 2}, {10, 2}, {0, 14}}, {20, 22}},
        {{.text = "a aaa", .width = 20}, {{0, 2}, {0, 14}, {10, 14}, {0, 26}}, {20, 34}},
        {{.text = "aa\na", .align = TextAlign::center}, {{0, 2}, {10, 2}, {5, 14}}, {18, 22}},
        {{.text = "a", .width = 30, .height = 20, .align = TextAlign::right}, {{22, 7}}, {30, 20}},
        {{.text = "a\na", .height = 5}, {{0, 2}, {0, 14}}, {8, 22}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.params.text);
        const auto string = write(each.params);
        EXPECT_EQ(corners(*string), each.corners);
        EXPECT_EQ(string->size(), each.box);
    }
}

TEST_F(BitmapStringTest, ChangesInPlaceAndKeepsItsAnchor) {
    const auto string = write({.text = "a", .x = 100, .y = 50});
    string->setAnchor(1, 0);
    const int nodes = Runtime::current().census()->nodes;
    string->setText("aa");
    // Size 21 doubles the scale of size 11, so "aa", 18 by 10, becomes 36 by 20. With the anchor
    // at the top right, it grows left from x 100 and down from y 50.
    string->setFontSize(21);
    EXPECT_THAT(string->contentBounds(), isBox({64, 50, 100, 70}));
    EXPECT_EQ(Runtime::current().census()->nodes, nodes);
    EXPECT_THAT(visibleTexts(), ElementsAre("aa"));

    int taps = 0;
    string->tap.add([&](const TapEvent&) { return ++taps > 0; });
    tapOn(*string);
    EXPECT_EQ(taps, 1);
}

TEST_F(BitmapStringTest, ANewWidthAndHeightWaitForTheNextLayout) {
    const auto string = write({.text = "a aa"});
    string->setMaxWidth(23);
    string->setMaxHeight(30);
    EXPECT_EQ(string->size(), (Size{33, 10}));
    // The size is the same as before, yet setting it lays the text out again, and only then do the
    // two limits count. The two lines are 22 high in a box of 30, so they start 4 lower.
    string->setFontSize(11);
    EXPECT_EQ(corners(*string), (std::vector<Vec2>{{0, 6}, {0, 18}, {10, 18}}));  // Centred.
    EXPECT_EQ(string->size(), (Size{23, 30}));
}

TEST_F(BitmapStringTest, SingleColoursGoByBytesAndOutlastTheFill) {
    // Keys count bytes from 1: é takes bytes 2 and 3, so key 3 colours it. Key 4 falls on the
    // space, which has no quad, and the last a, at byte 5, takes the fill.
    const auto string =
        write({.text = "aé a", .colorForCharacter = {{1, kRed}, {3, kGreen}, {4, kRed}}});
    string->setFillColor(kBlue);
    std::vector<Color> colors;
    for (const auto& quad : string->layout().quads()) {
        colors.push_back(string->colorOf(quad));
    }
    EXPECT_THAT(colors, ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(BitmapStringTest, DrawsFromThePictureThatSuitsItsSize) {
    const auto& page = *require<QVBitmapText>().loadFont("trimtide")->find('A')->page;
    // The smallest picture that need not be enlarged is taken: 0.2 fits the quarter, 0.4 the half.
    // Beyond full size there is only the full one.
    EXPECT_EQ(page.pictureFor(0.2).pixelSize().width, page.size.width / 4);
    EXPECT_EQ(page.pictureFor(0.4).pixelSize().width, page.size.width / 2);
    EXPECT_EQ(page.pictureFor(3).pixelSize().width, page.size.width);

    for (const double size : {20, 90}) {
        // The size serves as x too, which keeps the two stems apart.
        const auto stem =
            makeText({.text = "I", .x = size, .y = 100, .font = "trimtide", .fontSize = size});
        stem->setFillColor(kGreen);
        EXPECT_THAT(Screenshot().at(size, 100), looksLike(kGreen, 0.1));
    }
}

TEST_F(BitmapStringTest, OnlyAFontThatLoadsGivesBitmapStrings) {
    const auto isBitmap = [](const std::string& font) {
        return std::dynamic_pointer_cast<BitmapString>(makeText({.font = font})) != nullptr;
    };
    auto& fonts = require<QVBitmapText>();
    EXPECT_TRUE(isBitmap("trimtide"));
    EXPECT_FALSE(isBitmap(kSystemFont));
    EXPECT_FALSE(isBitmap(kDeviceFontLight));
    // A font in a folder that a text names before it is loaded is taken for one of the top
    // folder, which has no such file: that is no fault.
    EXPECT_FALSE(isBitmap("QVkomikatitle"));
    EXPECT_FALSE(isBitmap("QVkomikatitle"));
    EXPECT_TRUE(fonts.loadFont("QVkomikatitle", "qvlibrary/QVAssets/Fonts/"));
    EXPECT_TRUE(isBitmap("QVkomikatitle"));

    EXPECT_TRUE(fonts.isStringInFont("trimtide", "Zoë 1"));
    // An empty text passes in a font that loads and fails in one that does not. A broken byte
    // fails here, though the layout would merely skip it.
    EXPECT_TRUE(fonts.isStringInFont("trimtide", ""));
    EXPECT_FALSE(fonts.isStringInFont("trimtide", "日"));
    EXPECT_FALSE(fonts.isStringInFont("trimtide", "a\xC3"));
    EXPECT_FALSE(fonts.isStringInFont("../missing", ""));
    EXPECT_FALSE(fonts.isStringInFont("../missing", ""));
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

/// Resources of a font file or two, beside the system fonts.
class DamagedFontTest : public testing::Test {
protected:
    DamagedFontTest() {
        std::filesystem::create_directory_symlink(engine::shippedResources() / "fonts",
                                                  resources.path() / "fonts");
        // The stream is a temporary, so the file is written out and closed by the end of the
        // statement, before any font is asked for.
        std::ofstream(resources.path() / "baseless.fnt") << "common base=0\nchar id=32";
        std::ofstream(resources.path() / "empty.fnt") << "common base=10";
        runtime.provide<Files>(resources.path(), resources.path() / "data");
        runtime.provide<ConfigQV>(ConfigQV{});
        require<QVBitmapText>().overwriteDisplayNewText();
    }

    // Declared before the runtime, so that it is made first and outlives the runtime that reads
    // from it.
    TemporaryFolder resources;
    engine::Runtime runtime;
};

TEST_F(DamagedFontTest, IsReportedOnceAndItsTextsUseTheSystemFont) {
    // One font fails by throwing, the other by having no characters. Each is asked for four times,
    // by text and by loadFont, yet leaves one fault, in the order of the first requests.
    for (const char* font : {"baseless", "empty", "baseless", "empty"}) {
        EXPECT_NE(std::dynamic_pointer_cast<SystemText>(makeText({.text = "a", .font = font})),
                  nullptr);
        EXPECT_EQ(require<QVBitmapText>().loadFont(font), nullptr);
    }
    EXPECT_THAT(require<Faults>().all(),
                ElementsAre("QVBitmapText: the font baseless cannot be loaded, and its texts are "
                            "drawn in the system font: the font's base is not above 0",
                            "QVBitmapText: the font empty cannot be loaded, and its texts are "
                            "drawn in the system font: the font empty.fnt has no characters"));
}

}  // namespace
}  // namespace qv
