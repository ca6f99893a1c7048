/*
 * Checks pictures, sheets and sprites by their sizes, frames and events. The screen's pixel size
 * decides which variant of a file is opened, while sizes stay in content units. Sprites are driven
 * by waiting or stepping, and their listeners write down each event.
 */
#include "engine/display/Screen.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Textures.hpp"
#include "engine/render/GlContext.hpp"
#include "support/EngineTest.hpp"
#include "support/Looking.hpp"
#include "support/Pictures.hpp"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Phase = SpriteEvent::Phase;
using PictureTest = EngineTest;

TEST_F(PictureTest, TheScreenLetterboxesAndChoosesTheVariant) {
    writeStripes("a.png", {10, 5}, {Color{}});
    writeStripes("a-ipad.png", {20, 10}, {Color{}});
    writeStripes("a-ipadhd.png", {40, 20}, {Color{}});
    writeStripes("b.png", {10, 5}, {Color{}});
    // The content of 320 by 480 is scaled to fit, and what is left over shows on both sides. 640
    // by 1136 has scale 2 and is 568 units high, 88 too many, so 44 above and 44 below. 1536 by
    // 2048 is 360 units wide, so 20 on each side. A scale of 1.5 already picks the picture of
    // double size.
    const struct {
        PixelSize pixels;
        Bounds visible;
        int pictureWidth;
    } cases[] = {{{320, 480}, {0, 0, 320, 480}, 10},
                 {{480, 720}, {0, 0, 320, 480}, 20},
                 {{640, 1136}, {0, -44, 320, 524}, 20},
                 {{1536, 2048}, {-20, 0, 340, 480}, 40}};

    int resizes = 0;
    require<Screen>().resize.add([&] { ++resizes; });
    for (const auto& [pixels, visible, pictureWidth] : cases) {
        require<Screen>().setPixelSize(pixels);
        EXPECT_THAT(require<Screen>().visibleBounds(), isBox(visible));
        EXPECT_EQ(require<Textures>().open("a.png", Directory::temporary)->pixelSize().width,
                  pictureWidth);
        EXPECT_EQ(make<Image>("a.png", Directory::temporary)->size(), (Size{10, 5}));
        // This picture has no larger variants, so the plain file serves every screen and still
        // measures 10 by 5.
        EXPECT_EQ(make<Image>("b.png", Directory::temporary)->size(), (Size{10, 5}));
    }
    EXPECT_EQ(resizes, 4);
    // Opening and measuring pictures must work without a graphics context; none was made on the
    // way.
    EXPECT_EQ(findModule<GlContext>(), nullptr);
}

TEST_F(PictureTest, WhatIsMissingOrDamagedIsNamed) {
    require<Files>().write("junk.png", Directory::temporary, "not a picture");
    EXPECT_THAT([] { make<Image>("none.png"); }, ThrowsMessage<FileError>(HasSubstr("none.png")));
    EXPECT_THAT([] { make<Image>("junk.png", Directory::temporary); },
                ThrowsMessage<FileError>(HasSubstr("junk.png")));
    EXPECT_THAT([] { loadSheetInfo("settings.json"); },
                ThrowsMessage<FileError>(HasSubstr("settings.json")));
    // A frame name the sheet lacks is an out_of_range error, unlike the file errors above.
    EXPECT_THAT([] { make<Image>(makeColorSheet(), "pink"); },
                ThrowsMessage<std::out_of_range>(HasSubstr("pink")));
}

TEST_F(PictureTest, AShippedSheetSharesItsTextureAndMeasuresUntrimmed) {
    const auto sheet = loadImageSheet("assets/General/General-sheet.png");
    EXPECT_EQ(&loadImageSheet(sheet->file())->texture(), &sheet->texture());
    EXPECT_EQ(sheet->texture().contentSize(), sheet->info()->contentSize());
    EXPECT_EQ(make<Image>(makeColorSheet(), "trimmed")->size(), (Size{30, 20}));
}

TEST_F(PictureTest, SpritesPlayTheirSequences) {
    using enum SpriteSequence::Direction;
    // Three frames in 150 ms are 50 ms each. The first sequence runs twice, so 300 ms in all; the
    // second runs forward and back.
    const auto sprite = make<Sprite>(
        makeColorSheet(), std::vector<SpriteSequence>{{"twice", {0, 0, 2}, 150ms, 2},
                                                      {"swing", {0, 1, 2}, 150ms, 1, bounce}});
    std::string shown;
    std::vector<Phase> phases;
    sprite->sprite.add([&](const SpriteEvent& event) {
        // Notes the first letter of the visible frame's name at the moment of the event.
        shown += visibleFrames().at(0)[0];
        phases.push_back(event.phase);
    });

    sprite->play();
    wait(100ms);
    sprite->pause();
    wait(1s);
    EXPECT_EQ(shown, "rrb");
    sprite->play();
    sprite->setTimeScale(2);
    // 100 of the 300 ms were played before the pause. The other 200 take 100 at double speed, so
    // the sprite ends just now; the last event repeats the "b".
    wait(100ms);
    EXPECT_EQ(std::exchange(shown, {}), "rrbrrbb");
    EXPECT_THAT(std::exchange(phases, {}),
                ElementsAre(Phase::began, Phase::next, Phase::next, Phase::loop, Phase::next,
                            Phase::next, Phase::ended));
    EXPECT_FALSE(sprite->isPlaying());

    sprite->setSequence("swing");
    sprite->play();
    wait(1s);
    // The way back does not show the turning frame twice: r, g, b, then g, r.
    EXPECT_EQ(shown, "rgbgr");
    EXPECT_EQ(phases.at(2), Phase::bounce);
}

TEST_F(PictureTest, ASpriteMayRemoveItselfFromItsOwnEvent) {
    auto sprite = make<Sprite>(makeColorSheet(), std::vector<SpriteSequence>{{"all", {0, 1}}});
    const std::weak_ptr<Sprite> weak = sprite;
    // The listener holds the sprite that holds the listener, a cycle that only the removal breaks.
    sprite->sprite.add([sprite](const SpriteEvent& event) {
        if (event.phase == Phase::loop) sprite->removeSelf();
    });
    // Gives up the test's own handle while the temporary keeps the sprite alive during play.
    std::exchange(sprite, nullptr)->play();
    step(2);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace engine
