/*
 * Checks how drawings become sheets, from the formulas in their text and the packing of frames to
 * the baked pixels. The packing and formula tests call their functions directly. The ArtTest ones
 * write SVG sources into a temporary folder, bake them with bakeArt(), then read the JSON and PNG
 * results back through frame() and pixel(), so sources must be written before the bake and results
 * read after it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "BakeTest.hpp"
#include "bake/art/ArtJobs.hpp"
#include "bake/art/Formula.hpp"
#include "bake/picture/GamePng.hpp"
#include "bake/picture/Packing.hpp"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ArtTest : public BakeTest {
protected:
    // Lists the jobs from the folder again on every call, so sources written since the last one
    // count. An empty list means success.
    std::vector<std::string> bakeArt() const { return run(artJobs(sources)).errors; }

    nlohmann::json frame(std::string_view name) const {
        const auto sheet = nlohmann::json::parse(baked("ui/Test-sheet.json"));
        for (const auto& frame : sheet.at("frames")) {
            if (frame.at("name") == name) return frame;
        }
        throw std::out_of_range(std::string(name));
    }

    /// As Cairo keeps it, at a place counted from the frame's corner in the picture of that scale.
    std::uint32_t pixel(std::string_view name, int x, int y, int scale = 1) const {
        const Bitmap picture =
            readPng(baked(scale == 1 ? "ui/Test-sheet.png" : "ui/Test-sheet-ipadhd.png"));
        // The JSON counts in units of scale 1, so only the corner is multiplied; x and y are
        // already pixels of the chosen picture and may lie outside the frame, in its margin.
        const auto place = frame(name);
        return picture.at(place["x"].get<int>() * scale + x, place["y"].get<int>() * scale + y);
    }
};

TEST(Packing, KeepsEveryMarginFreeAndInsideThePicture) {
    constexpr int kPictures = 60;
    std::vector<Size> sizes;
    sizes.reserve(kPictures);
    for (int i = 0; i < kPictures; ++i) {
        sizes.push_back({1 + i * 37 % 90, 1 + i * 53 % 70});
    }
    const Packing packing = pack(sizes, 1, 1024);

    Bitmap taken(packing.size);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Rect place = packing.places[i];
        ASSERT_EQ((Size{place.width, place.height}), sizes[i]);
        for (int y = place.y - 1; y <= place.y + place.height; ++y) {
            for (int x = place.x - 1; x <= place.x + place.width; ++x) {
                ASSERT_TRUE(x >= 0 && y >= 0 && x < taken.width() && y < taken.height());
                // The margin counts as part of its frame, so a cell met twice means that two
                // frames overlap or share a margin.
                ASSERT_EQ(taken.at(x, y)++, 0U) << "frame " << i;
            }
        }
    }
    EXPECT_THROW(pack(sizes, 1, 256), std::runtime_error);
}

/// Into a picture of a given size the tallest go first, unless only the widest first fit.
TEST(Packing, FillsAGivenSizeTheWidestFirstWhereTheTallestFirstDoNotFit) {
    const std::vector<Size> sizes{{6, 5}, {10, 3}, {4, 2}};
    // Tallest first, the rows begin at 0, 5 and 8 and use up all 10. Places come back in the order
    // of the sizes, not of the packing.
    EXPECT_EQ(packInto(sizes, 0, {10, 10}).places,
              (std::vector<Rect>{{0, 0, 6, 5}, {0, 5, 10, 3}, {0, 8, 4, 2}}));
    // Widest first, the 10 by 3 takes the top and the others stand side by side below it, 6 + 4 =
    // 10 wide, ending at 3 + 5 = 8.
    const Packing packing = packInto(sizes, 0, {10, 8});
    EXPECT_EQ(packing.size, (Size{10, 8}));
    EXPECT_EQ(packing.places, (std::vector<Rect>{{0, 3, 6, 5}, {0, 0, 10, 3}, {6, 3, 4, 2}}));
    EXPECT_THROW(packInto(sizes, 0, {10, 7}), std::runtime_error);
}

TEST(Formula, FillsInWhatStandsInBraces) {
    const Scope scope{.values = {{"r", "17"}, {"tone", "gold"}, {"gold.dark", "#E58500"}}};
    // With r = 17 the first gives -17 and 17 - 2 - 6 = 9. Inner braces are filled first, so the
    // third becomes {gold.dark}. pick counts from 0, a quoted comma does not part its arguments,
    // and cos takes degrees. The braces of a style rule stay.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"M{-r},{r - 2 - 3 * (1 + 1)}", "M-17,9"},
        {"{r % 5 > 1} {!r} {r == 17}", "1 0 1"},
        {"{{tone}.dark}", "#E58500"},
        {"{pick(1, 'a, b', max(r, 20))} {cos(90)}", "20 0"},
        {"{mix(#000000, #FF0010, .5)}", "#800008"},
        {".ink { stroke: {gold.dark} }", ".ink { stroke: #E58500 }"},
    };
    for (const auto& [text, filled] : cases) {
        EXPECT_EQ(fillIn(text, scope), filled);
    }
}

TEST_F(ArtTest, TrimsOnRequestAndExtrudesEdges) {
    write("ui/Test-sheet/dot.svg", R"(<svg width="30" height="20" viewBox="0 0 30 20" trim="true">
        <rect x="10" y="5" width="4" height="15" fill="blue"/></svg>)");
    write("ui/Test-sheet/tile.svg", R"(<svg width="8" height="8">
        <rect x="-4" y="-4" width="8" height="8" fill="red" fill-opacity=".4"/></svg>)");
    ASSERT_THAT(bakeArt(), IsEmpty());

    auto dot = frame("dot");
    // Where the packing puts the dot does not matter here. Its rect spans 10 to 14 by 5 to 20 and
    // keeps 1 free around it, hence 9, 4 and a width of 6. The drawing ends at 20, so the height
    // is 16 and not 17.
    dot.erase("x");
    dot.erase("y");
    EXPECT_EQ(dot, nlohmann::json::parse(R"({"name": "dot", "width": 6, "height": 16,
        "sourceX": 9, "sourceY": 4, "sourceWidth": 30, "sourceHeight": 20})"));
    EXPECT_EQ(pixel("dot", 0, 0), 0U);
    EXPECT_EQ(pixel("dot", 1, 1), 0xFF0000FF);

    EXPECT_FALSE(frame("tile").contains("sourceX"));
    // Both places lie outside the tile, whose edge colour is repeated into the margin: 1 pixel
    // here, 4 at scale 4, where the tile ends at 32. Opacity .4 is 0x66, and red is multiplied by
    // it.
    EXPECT_EQ(pixel("tile", -1, 8), 0x66660000U);
    EXPECT_EQ(pixel("tile", 35, -4, 4), 0x66660000U);
}

TEST_F(ArtTest, OneFileGivesStatesOrNumberedFramesFromSharedPieces) {
    write("shared/kit.svg", R"svg(<svg><let rest="#00FF00"/>
        <rect id="square" x="-2" y="-2" width="4" height="4"/>
        <g id="nested"><use href="#square"/></g>
        <piece name="Key" down="red"><g fill="{pick(pressed, rest, down)}"><content/></g></piece>
        </svg>)svg");
    write("ui/Test-sheet/_own.svg", R"(<svg><let side="4"/></svg>)");
    write("ui/Test-sheet/key.svg", R"(<svg width="4" height="4" states="notpressed, pressed">
        <Key down="blue"><use href="#nested"/></Key></svg>)");
    write("ui/Test-sheet/step.svg", R"(<svg width="{side * 3}" height="4" numbered="03">
        <use repeat="n" if="i != 1" href="#square" x="{(i - 1) * side}"/></svg>)");
    write("back.svg", R"(<svg width="4" height="4"><use href="#square"/></svg>)");
    ASSERT_THAT(bakeArt(), IsEmpty());

    // pressed is 0 in the first state and 1 in the second, so pick gives rest, then the blue that
    // key.svg sets over the piece's own red.
    EXPECT_EQ(pixel("key_notpressed", 1, 1), 0xFF00FF00);
    EXPECT_EQ(pixel("key_pressed", 1, 1), 0xFF0000FF);
    // With side 4 the copy for i = 2 covers columns 8 to 11. The one for i = 1 would cover 4 to 7,
    // but its condition leaves it out. step01 repeats too few times to reach i = 2.
    EXPECT_EQ(pixel("step01", 9, 1), 0U);
    EXPECT_EQ(pixel("step03", 5, 1), 0U);
    EXPECT_EQ(pixel("step03", 9, 1), 0xFF000000);
    EXPECT_TRUE(isBaked("back.png") && isBaked("back-ipad.png") && isBaked("back-ipadhd.png"));

    // The sheet uses this file and back.svg does not, so a single job, the whole sheet, is baked
    // again.
    write("ui/Test-sheet/_own.svg", R"(<svg><let side="5"/></svg>)");
    EXPECT_EQ(run(artJobs(sources)).baked, 1);
}

/// A sheet whose folder gives its size is that size, its frames stacked in its width, the tallest
/// first; a size that they cannot fill is named as the fault.
TEST_F(ArtTest, ASheetOfAGivenSizeStacksItsFramesInThatWidth) {
    write("ui/Test-sheet/_sheet.json", R"({"width": 12, "height": 40})");
    write("ui/Test-sheet/low.svg", R"(<svg width="10" height="4"/>)");
    write("ui/Test-sheet/tall.svg", R"(<svg width="10" height="8"/>)");
    write("ui/Test-sheet/small.svg", R"(<svg width="4" height="4"/>)");
    ASSERT_THAT(bakeArt(), IsEmpty());

    const auto sheet = nlohmann::json::parse(baked("ui/Test-sheet.json"));
    EXPECT_EQ(sheet["sheetContentWidth"], 12);
    EXPECT_EQ(sheet["sheetContentHeight"], 40);
    const auto placeOf = [this](std::string_view name) {
        const auto place = frame(name);
        return std::pair{place["x"].get<int>(), place["y"].get<int>()};
    };
    // Each frame has a margin of 1 on both sides: 1 + 8 + 2 = 11, then 11 + 4 + 2 = 17.
    EXPECT_EQ(placeOf("tall"), std::pair(1, 1));
    EXPECT_EQ(placeOf("low"), std::pair(1, 11));
    EXPECT_EQ(placeOf("small"), std::pair(1, 17));

    // The stack needs 17 + 4 + 1 = 22 rows and 10 + 2 = 12 columns, so 20 rows or 11 columns are
    // too few.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"width": 12, "height": 20})", "do not fit 12 by 20"},
        {R"({"width": 11, "height": 40})", "do not fit 11 by 40"},
        {R"({"width": 0, "height": 40})", "above 0"},
        {R"({"width": 12})", "height"},
    };
    for (const auto& [layout, hint] : cases) {
        write("ui/Test-sheet/_sheet.json", layout);
        EXPECT_THAT(bakeArt(), ElementsAre(AllOf(HasSubstr("_sheet.json"), HasSubstr(hint))))
            << layout;
    }
}

TEST_F(ArtTest, ABadSourceIsNamedWithItsLine) {
    write("shared/kit.svg", R"(<svg><piece name="Key" r="1"/></svg>)");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<g></h>", "mismatch"},
        {"<Kye/>", "no piece Kye"},
        {R"(<Key radius="2"/>)", "radius"},
        {R"(<circle r="{size}"/>)", "size"},
        {R"(<circle r="{1 +}"/>)", "1 +"},
        {R"(<use href="#gone"/>)", "gone"},
    };
    for (const auto& [line, hint] : cases) {
        write("ui/Test-sheet/bad.svg", "<svg width='4' height='4'>\n" + line + "</svg>");
        EXPECT_THAT(bakeArt(), ElementsAre(AllOf(HasSubstr("bad.svg:2: "), HasSubstr(hint))));
    }
}

}  // namespace
}  // namespace bake
