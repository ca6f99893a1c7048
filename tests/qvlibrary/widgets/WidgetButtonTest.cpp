/*
 * Presses, drags and lifts fingers on buttons made by widget::newButton() and compares the frames,
 * colours, bounds and callbacks that result. Two sets of options serve several tests: one button
 * with a red frame at rest and a green one pressed, and one put together from nine pieces.
 * Callbacks made by note() append their names to `calls`, so the order in which they ran can be
 * read from it.
 */
#include "engine/display/Shapes.hpp"
#include "engine/input/Touches.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/buttons/ButtonTheme.hpp"
#include "qvlibrary/widgets/buttons/WidgetButton.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using testing::IsEmpty;

constexpr Vec2 kOn{100, 100};
constexpr Vec2 kOff{300, 400};

class WidgetButtonTest : public StyleTest {
protected:
    /// Red at rest and green while pressed, with its centre on `kOn`.
    static ButtonOptions twoFrames() {
        return {.place = {.x = kOn.x, .y = kOn.y},
                .sheet = makeColorSheet(),
                .defaultFrame = 0,
                .overFrame = 1,
                .fontSize = 4};
    }

    /// With top corners of 10 by 10 and bottom corners of 30 by 20.
    static ButtonOptions nineSlices(double width, double height) {
        const PerLook<int> edge{0, 1};
        // The pieces go row by row from the top left. The middle one changes from frame 2 at rest
        // to frame 0 when pressed, which shows as blue and red in a screenshot. The bottom corners
        // have one frame, 3, for both looks.
        return {.width = width,
                .height = height,
                .sheet = makeColorSheet(),
                .nineSlice = NineSlice<int>{edge, edge, edge, edge, {2, 0}, edge, 3, edge, 3},
                .fontSize = 4};
    }

    ButtonCallback note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(WidgetButtonTest, FollowsAFingerOutAndBackAndFiresOnlyWhenItLiftsInside) {
    auto options = twoFrames();
    options.callbacks = {note("press"), note("release"), [&](const ButtonEvent& event) {
                             calls.push_back(event.withinBounds ? "in" : "out");
                         }};
    const auto button = widget::newButton(options);
    EXPECT_THAT(button->contentBounds(), isBox({95, 95, 105, 105}));

    touchDown(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("green"));
    touchMove(kOff);
    EXPECT_THAT(visibleFrames(), ElementsAre("red"));
    touchMove(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("green"));
    touchUp(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("red"));
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("press", "out", "in", "release"));

    // A lift outside gives no "release", and a finger that comes in from outside gives no "press",
    // so the two drags leave just "press" and "out".
    drag(kOn, kOff, 1);
    drag(kOff, kOn, 1);
    EXPECT_THAT(calls, ElementsAre("press", "out"));
    EXPECT_FALSE(button->isFocus());
}

TEST_F(WidgetButtonTest, OnEventStandsAloneAndHearsALiftOutsideAsCancelled) {
    using enum TouchPhase;
    std::vector<TouchPhase> phases;
    const auto button = widget::newButton(twoFrames());
    button->callbacks = {.onDrag = note("drag"), .onEvent = [&](const ButtonEvent& event) {
                             EXPECT_EQ(event.button, button.get());
                             phases.push_back(event.phase);
                         }};
    drag(kOn, kOff, 1);
    // This finger comes in from outside, so a `moved` is heard without a `began` before it.
    // onRelease is then set too, and the tap brings neither a `began` nor a "release".
    drag(kOff, kOn, 1);
    button->callbacks.onRelease = note("release");
    tapAt(kOn);
    EXPECT_THAT(phases, ElementsAre(began, moved, cancelled, moved, ended));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WidgetButtonTest, DisabledItSwallowsTouchesAndStaysPressedUntilItLosesFocus) {
    // Made before the button, so it lies beneath it and would log a touch that the button lets
    // through.
    make<Rect>(kOn.x, kOn.y, 50, 50)->touch.add([&](const TouchEvent&) {
        calls.push_back("beneath");
        return true;
    });
    const auto button = widget::newButton(twoFrames());
    button->callbacks.onRelease = note("release");
    touchDown(kOn);
    button->setEnabled(false);
    // The lift on a disabled button is not handled, so the pressed look stays until loseFocus()
    // puts it back.
    touchUp(kOn);
    EXPECT_EQ(button->pressedState(), ButtonLook::over);
    button->loseFocus();
    tapAt(kOn);
    EXPECT_THAT(visibleFrames(), ElementsAre("red"));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WidgetButtonTest, TheFirstOfTwoFingersToLiftReleasesIt) {
    require<Touches>().setMultitouch(true);
    widget::newButton(twoFrames())->callbacks.onRelease = note("release");
    touchDown(kOn, 1);
    touchDown(kOn, 2);
    // Finger 2 went down last and lifts first, and that releases the button; the lift of finger 1
    // adds no second "release".
    touchUp(kOn, 2);
    touchUp(kOn, 1);
    EXPECT_THAT(calls, ElementsAre("release"));
}

TEST_F(WidgetButtonTest, ItMayRemoveItselfFromAnyCallback) {
    for (const auto hook :
         {&ButtonCallbacks::onPress, &ButtonCallbacks::onRelease, &ButtonCallbacks::onEvent}) {
        auto options = twoFrames();
        options.callbacks.*hook = [](const ButtonEvent& event) {
            // This drops the callback that is running, and the next line takes the button away in
            // the middle of its own touch.
            event.button->callbacks = {};
            event.button->removeSelf();
        };
        // A weak pointer, so that the test does not keep the button alive and expired() tells
        // whether anything else still does.
        const std::weak_ptr button = widget::newButton(options);
        tapAt(kOn);
        EXPECT_TRUE(button.expired());
    }
}

TEST_F(WidgetButtonTest, TheLabelAndTheExtraContentFollowTheLook) {
    const auto resting = make<Rect>(0, 0, 2, 2);
    const auto held = make<Rect>(0, 0, 2, 2);
    auto options = twoFrames();
    options.labelColor = PerLook{kRed, kBlue};
    options.extraContent = {{resting, 2, -1}, {held}, 1};
    const auto button = widget::newButton(options);
    button->labelScale = {0.7, 0.6};
    EXPECT_EQ(resting->localToContent(), kOn + (Vec2{2, -1}));
    EXPECT_EQ(button->child(0).get(), held->parent());

    touchDown(kOn);
    EXPECT_EQ(button->label()->fillColor(), kBlue);
    EXPECT_EQ(button->label()->xScale(), 0.6);
    EXPECT_TRUE(held->visible() && !resting->visible());
    touchUp(kOn);
    EXPECT_EQ(button->label()->fillColor(), kRed);
    EXPECT_EQ(button->label()->yScale(), 0.7);
    EXPECT_TRUE(!held->visible() && resting->visible());
}

TEST_F(WidgetButtonTest, AnAlignedLabelKeepsItsMarginWhenRelabelledOnAScaledButton) {
    for (const auto align : {TextAlign::left, TextAlign::right}) {
        const auto button = widget::newButton(
            {.shape = ButtonShape{}, .label = "1", .labelXOffset = 2, .labelAlign = align});
        button->setScale(2);
        button->setLabel(12345);
        EXPECT_EQ(button->getLabel(), "12345");
        const Bounds box = *button->label()->boundsInParent();
        // The bounds are in the button's own units, so the scale of 2 does not enter. The left
        // edge stays at 10 + 2 = 12 and the right edge at 140 + 2 = 142 with the longer label; the
        // offset moves both to the right.
        EXPECT_NEAR(align == TextAlign::left ? box.xMin - 10 : box.xMax - 140, 2, 1e-6);
    }
}

TEST_F(WidgetButtonTest, FilesShapesAndTextAloneChangeTheirLookWhilePressed) {
    writeStripes("up.png", {4, 4}, {kRed});
    writeStripes("down.png", {4, 4}, {kGreen});
    const WidgetPlace place{.x = kOn.x, .y = kOn.y};
    const ButtonOptions bodies[] = {
        {.place = place,
         .width = 40,
         .height = 40,
         .defaultFile = "up.png",
         .overFile = "down.png",
         .baseDir = Directory::temporary},
        {.place = place, .shape = ButtonShape{.fillColor = PerLook{kRed, kGreen}}}};
    for (const auto& options : bodies) {
        const auto button = widget::newButton(options);
        // At 115 the sample lies inside the 40 by 40 button, which reaches 120, but outside a 4 by
        // 4 image drawn at its own size, so it also shows that the file is stretched.
        EXPECT_THAT(Screenshot().at(115, 115), looksLike(kRed));
        touchDown(kOn);
        EXPECT_THAT(Screenshot().at(115, 115), looksLike(kGreen));
        touchUp(kOn);
        button->removeSelf();
    }

    const auto text = widget::newButton({.place = place, .textOnly = true, .label = "Skip"});
    touchDown(kOn);
    EXPECT_EQ(text->view().fillColor(), Color::grey(1));
    EXPECT_EQ(text->getLabel(), "Skip");
}

// The bottom corners are 30 by 20 and the others 10 by 10: the middle row is as high as the button
// less the top corners, the middle edges are centred by a top and a bottom corner's half heights,
// and the right column stands by the top-right corner.
TEST_F(WidgetButtonTest, NineSlicesAreLaidOutFromTheTopCornersAndKeepTheirSizesInBothLooks) {
    const auto button = widget::newButton(nineSlices(100, 60));
    const auto placeOf = [&](int child) { return *button->child(child)->boundsInParent(); };
    // The first pass reads the resting look and ends by touching the button, so the second reads
    // the pressed one. The finger's number changes, since the first finger is still down.
    for (const Color color : {kBlue, kRed}) {
        EXPECT_THAT(placeOf(0), isBox({0, 0, 10, 10}));
        EXPECT_THAT(placeOf(3), isBox({90, 0, 100, 10}));
        EXPECT_THAT(placeOf(7), isBox({10, 10, 90, 50}));
        EXPECT_THAT(placeOf(1), isBox({0, 15, 10, 55}));
        EXPECT_THAT(placeOf(4), isBox({90, 15, 100, 55}));
        // A corner 30 wide centred on the 10 wide left column, at x = 5, reaches from -10 to 20
        // and overhangs the button.
        EXPECT_THAT(placeOf(2), isBox({-10, 50, 20, 70}));
        EXPECT_THAT(placeOf(5), isBox({80, 50, 110, 70}));
        EXPECT_THAT(placeOf(8), isBox({10, 50, 90, 60}));
        EXPECT_THAT(Screenshot().at(30, 20), looksLike(color));
        touchDown({60, 30}, color == kBlue ? 1 : 2);
    }
}

TEST_F(WidgetButtonTest, NineSlicesThatAreTooSmallShowTheirCornersAlone) {
    const auto button = widget::newButton(nineSlices(20, 20));
    // Top corners of 10 and as much again below use up the height of 20, so the middle pieces have
    // no room.
    EXPECT_THAT(visibleFrames(), SizeIs(4));
    EXPECT_THAT(*button->child(2)->boundsInParent(), isBox({-10, 10, 20, 30}));
    EXPECT_THAT(*button->child(5)->boundsInParent(), isBox({0, 10, 30, 30}));
    // The centre of what the corners cover, -10 to 30 across and 0 to 30 down, and not of the 20
    // by 20 button.
    EXPECT_EQ(button->label()->position(), (Vec2{10, 15}));
}

TEST_F(WidgetButtonTest, AFlatThemeFadesTheLabelAndSuppliesTheFrames) {
    const PerLook<std::string> piece{"red", "green"};
    // The theme has to be in place before newButton(), whose options here name just a label; the
    // size of 80 by 40 and the frames come from it.
    require<ButtonTheme>() = {.flat = true,
                              .width = 80,
                              .height = 40,
                              .sheet = SpriteSheet(makeColorSheet()),
                              .nineSlice = NineSlice<std::string>{piece, piece, piece, piece, piece,
                                                                  piece, piece, piece, piece}};
    const auto button = widget::newButton({.label = "OK"});
    EXPECT_THAT(button->contentBounds(), isBox({0, 0, 80, 40}));
    touchDown({40, 20});
    wait(100ms);
    EXPECT_EQ(button->label()->alpha(), 0.5);
    touchUp({40, 20});
    wait(100ms);
    EXPECT_EQ(button->label()->alpha(), 1);
}

TEST_F(WidgetButtonTest, IncompleteOptionsAreRefused) {
    const NineSlice<int> slices;
    const std::pair<ButtonOptions, std::string> cases[] = {
        {{.nineSlice = slices}, "width"},
        {{.width = 9, .nineSlice = slices}, "height"},
        {{.width = 9, .height = 9, .nineSlice = slices},
         "9 piece frame or default/over frame definition"},
        {{.defaultFrame = 0}, "sheet definition"},
        {{.overFrame = 0}, "defaultFrame definition"},
        {{.overFile = "down.png"}, "defaultFile definition"}};
    for (const auto& [options, missing] : cases) {
        // One missing piece is named at a time: the first case lacks width, height and frames, and
        // its message names the width.
        EXPECT_EQ(refusal([&] { widget::newButton(options); }),
                  "ERROR: widget.newButton: " + missing + " expected, got nil");
    }
    EXPECT_EQ(widget::newButton({})->numChildren(), 0);
}

}  // namespace
}  // namespace qv
