/*
 * Loads the description of each listed sheet and compares its frames with a fixed table, so that a
 * lost, added or reordered frame is noticed. Only the JSON is looked at, through the engine's own
 * loader.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/display/SheetInfo.hpp"
#include "support/EngineTest.hpp"

namespace game {
namespace {

// The test unpacks the members by position, so their order here, in the rows and in the loop has
// to stay the same.
struct SheetCount {
    // Relative to the assets directory and without the extension: "General/Tiles-sheet" is loaded
    // from "assets/General/Tiles-sheet.json".
    const char* path;
    int frames;
    int trimmed;  ///< Frames that carry where they lay in the untrimmed image.
};

// A sheet that gains or loses frames needs its row changed as well. The trimmed count can lie
// anywhere from 0 to the frame count: of the 19 frames for the dumbbells game 17 are trimmed, and
// 2 carry no source.
constexpr SheetCount kSheets[]{
    {"Characters/Dumbbells-sheet", 1, 1},
    {"Characters/Weight_lifting-sheet", 1, 0},
    {"ContentBeforeAndAfter/ContentBeforeAndAfter-sheet", 11, 0},
    {"ContentBundles/ContentBundles-sheet", 10, 10},
    {"ContentCaseHistory/ContentCaseHistory-sheet", 2, 2},
    {"ContentClientManager/ContentClientManager-sheet", 41, 0},
    {"ContentDietManager/ContentDietManager-sheet", 33, 0},
    {"ContentEquipmentShop/ContentEquipmentShop-sheet", 21, 0},
    {"ContentHome/ContentHome-sheet", 23, 0},
    {"ContentLevelUpPopup/ContentLevelUpPopup-sheet", 16, 16},
    {"ContentMinigameAerobics/ContentMinigameAerobics-sheet", 10, 10},
    {"ContentMinigameDumbbells/ContentMinigameDumbbells-sheet", 19, 17},
    {"ContentMinigamePedal/ContentMinigamePedal-sheet", 11, 7},
    {"ContentMinigameRun/ContentMinigameRun-sheet", 21, 15},
    {"ContentMinigameTires/ContentMinigameTires-sheet", 17, 15},
    {"ContentSettings/ContentSettings-sheet", 9, 0},
    {"ContentSoftCurrencyShop/ContentSoftCurrencyShop-sheet", 6, 6},
    {"ContentTutorial/ContentTutorial-sheet", 12, 12},
    {"General/General-sheet", 74, 0},
    {"General/Tiles-sheet", 10, 0},
    {"Medals/Medals-sheet", 7, 7},
    {"Message/Messages-sheet", 2, 2},
    {"MinigameGeneral/MinigameGeneral-sheet", 29, 0},
    {"Stories/Stories-sheet", 14, 14},
};

using SheetsTest = support::EngineTest;

TEST_F(SheetsTest, EachSheetHasItsFramesInTheOrderOfTheirNamesAndItsTrimmedFrames) {
    for (const auto& [path, frames, trimmed] : kSheets) {
        // The expectations do not stop the loop, so the trace is what tells which sheet a failure
        // belongs to.
        SCOPED_TRACE(path);
        const auto info = engine::loadSheetInfo(std::string("assets/") + path + ".json");
        EXPECT_EQ(std::ssize(info->frames()), frames);
        EXPECT_TRUE(std::ranges::is_sorted(info->frames(), {}, &engine::SheetFrame::name));
        EXPECT_EQ(std::ranges::count_if(
                      info->frames(),
                      [](const engine::SheetFrame& frame) { return frame.source.has_value(); }),
                  trimmed);
    }
}

}  // namespace
}  // namespace game
