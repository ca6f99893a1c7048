/*
 * Exercises the older helpers behind QVUI: buttons, labels, paragraphs and full-screen images. The
 * button tests send touches at two fixed points, one on the button and one off it, and read the
 * outcome from the frame on show and from the count of releases. The label tests compare bounds or
 * text, mostly after a change, since alignment and copies have to survive setText.
 */
#include "StyleTest.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/legacy/LegacyButton.hpp"
#include "qvlibrary/style/legacy/LegacyLabel.hpp"
#include "qvlibrary/style/legacy/Paragraph.hpp"
#include "qvlibrary/style/legacy/QVUI.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

class LegacyHelpersTest : public StyleTest {
protected:
    // The button is centred on 100, 100 with frames of 10 by 10, so it reaches from 95 to 105 and
    // this point lies inside, off its middle.
    static constexpr Vec2 kOn{102, 101};
    static constexpr Vec2 kOff{200, 200};

    // Pictures, onRelease and position are set here whatever the caller passes; the other params
    // are kept. Red is the look at rest, blue the pressed one.
    Ref<LegacyButton> newButton(LegacyButton::Params params = {}) {
        params.defaultSrc = newImage(frame("red"));
        params.overSrc = newImage(frame("blue"));
        params.onRelease = [this](const TouchEvent&) { return ++releases > 0; };
        params.x = params.y = 100;
        return QVUI::newButton(std::move(params));
    }

    int releases = 0;
};

TEST_F(LegacyHelpersTest, AButtonFollowsTheFingerAndActsOnlyInside) {
    const auto button = newButton();
    touchDown(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("blue"));
    touchMove(kOff);
    EXPECT_THAT(visibleFrames(), ElementsAre("red"));
    touchMove(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("blue"));
    touchUp(kOn);
    // One drag ends outside and the other starts outside, so neither is a release: the count stays
    // at the 1 from the touch above.
    drag(kOn, kOff);
    drag(kOff, kOn);
    EXPECT_EQ(releases, 1);

    // Selecting swaps the looks: blue at rest, red while pressed.
    button->setSelected(true);
    touchDown(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("red"));
    // Switched off in the middle of a touch, the button drops its pressed look at once, and
    // neither the end of that touch nor a new tap counts.
    button->setActive(false);
    EXPECT_THAT(visibleFrames(), ElementsAre("blue"));
    touchUp(kOn);
    tapAt(kOn);
    EXPECT_EQ(releases, 1);
}

TEST_F(LegacyHelpersTest, OnEventReplacesTheOtherCallbacksAndMayRemoveTheButton) {
    std::vector<Vec2> points;
    newButton({.onEvent = [&](const LegacyButton::ButtonEvent& event) {
        points.push_back({event.x, event.y});
        if (event.phase == LegacyButton::ButtonEvent::Phase::release) event.target->removeSelf();
        return true;
    }});
    // The first tap gives two events, press and release, and the release removes the button, so
    // the second tap finds nothing. Points count from the button's top left corner: 102 - 95 = 7
    // and 101 - 95 = 6.
    tapAt(kOn);
    tapAt(kOn);
    EXPECT_THAT(points, ElementsAre(Vec2{7, 6}, Vec2{7, 6}));
    EXPECT_EQ(releases, 0);
}

TEST_F(LegacyHelpersTest, ButtonLabelsAreMadeLargeOnAFineScreenAndFollowTheLook) {
    const auto button = newButton({.overScale = 2, .text = "Go", .emboss = true});
    button->setText("Stop");
    // The text and its two emboss copies; setText has to reach all three.
    EXPECT_THAT(visibleTexts(), ElementsAre("Stop", "Stop", "Stop"));
    // Made at 40 and shown at scale 0.5, the label looks 20 high at rest. Pressed, overScale
    // doubles that to 1, so the letters are never stretched beyond the size they were made at.
    EXPECT_EQ(button->text()->fontSize(), 40);
    button->setPressed(true);
    EXPECT_EQ(button->text()->xScale(), 1);
    button->setPressed(false);
    EXPECT_EQ(button->text()->xScale(), 0.5);
}

TEST_F(LegacyHelpersTest, BitmapLabelsTakeTheirConfiguredSpacing) {
    const QVUI::BrindleParams params{.fontName = "trimtide", .text = "III"};
    // Measured before the spacing is configured, as the reference for the second label.
    const double natural = QVUI::createBrindle(params)->width();
    require<ConfigBrindle>().fonts["trimtide"] = {.charSpacing = 1, .charSpacing2x = 10};
    // Three letters have two gaps, and 20 = 2 * 10 shows that charSpacing2x was used; charSpacing
    // would have added 2.
    EXPECT_NEAR(QVUI::createBrindle(params)->width(), natural + 20, 0.5);
}

TEST_F(LegacyHelpersTest, ALabelIsAlignedInsideItsBox) {
    const auto boxOf = [](TextAlign align) {
        const auto label =
            QVUI::newLabel({.bounds = {{40, 10, 200, 30}}, .text = "a", .align = align});
        // The text changes after the label is built, so each side must be kept as the width grows.
        // The box runs from 40 to 240, with its middle at 140.
        label->setText("longer");
        return label->contentBounds();
    };
    EXPECT_NEAR(boxOf(TextAlign::left).xMin, 40, 1e-9);
    EXPECT_NEAR(boxOf(TextAlign::center).center().x, 140, 1e-9);
    EXPECT_NEAR(boxOf(TextAlign::right).xMax, 240, 1e-9);
    EXPECT_EQ(refusal([] {
                  QVUI::newLabel({.bounds = {{0, 0, 10, 10}}});
              }),
              "ERROR : QVUI : newLabel - a label with bounds needs a text");
    EXPECT_THAT(QVUI::newLabel({})->children(), testing::IsEmpty());
}

TEST_F(LegacyHelpersTest, AParagraphBreaksByCount) {
    const auto linesOf = [](std::string_view text, std::size_t width) {
        const auto paragraph = QVUI::newParagraph(text, width, {12});
        std::vector<std::string> lines;
        for (const auto& line : paragraph->children()) {
            // The cast to a reference throws if a child is not a text, so a stray child cannot
            // pass unnoticed.
            lines.push_back(dynamic_cast<TextObject&>(*line).text());
        }
        return lines;
    };
    // The space after a line's last word does not count: "one two" is 7 and fits in 7, but not in
    // 6, where "two go" just does. Double spaces are kept, and a word that is too long is not cut.
    EXPECT_THAT(linesOf("one two go", 7), ElementsAre("one two ", "go "));
    EXPECT_THAT(linesOf("one two go", 6), ElementsAre("one ", "two go "));
    EXPECT_THAT(linesOf("a  b \n toolong", 5), ElementsAre("a  b ", "", "toolong "));
}

TEST_F(LegacyHelpersTest, TheDevicesSuffixGoesBeforeEveryFullStop) {
    EXPECT_THAT([] { QVUI::newImageAllRect(require<Stage>(), "bg.v2.png", 320, 480); },
                ThrowsMessage<FileError>(HasSubstr("bg_960x540.v2_960x540.png")));
    device.platformName = "iPhone OS";
    // The platform's name is changed first, so that the library starts up with it.
    relaunch();
    EXPECT_THAT(QVUI::newImageAllRect(require<Stage>(), "icon.png", 320, 480)->contentBounds(),
                isBox({0, 0, 320, 480}));
}

}  // namespace
}  // namespace qv
