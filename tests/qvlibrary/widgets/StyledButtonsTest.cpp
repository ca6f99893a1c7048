/*
 * Checks how buttons, state buttons and cycling buttons take their looks from styles and switch
 * between them. The frames helper supplies styles over a sheet of small coloured images, and
 * visibleFrames then tells by name which image is on screen, so a change of state shows as a
 * change of frame. Taps run through the real touch path, which lets the tests cover callbacks that
 * replace the very button being released.
 */
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"
#include "qvlibrary/widgets/buttons/CyclingButton.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

class StyledButtonsTest : public StyleTest {
protected:
    // Pairs two frame names with a new sheet on each call. The names are not checked here; a
    // missing one is reported when the button is made.
    static ButtonStyle frames(std::string normal, std::string over) {
        return {SpriteSheet(makeColorSheet()), std::move(normal), std::move(over)};
    }
};

TEST_F(StyledButtonsTest, AButtonHasItsFramesSizeAndALabelScaleOfItsOwn) {
    ButtonStyle style = frames("trimmed", "red");
    // Does not stretch the button: its bounds below are 30 by 20, the size of the frame, centred
    // on 100, 50.
    style.width = 50;
    style.labelScale = {0.7, 0.6};
    configureDefaultStyleSheet(StyleSheet().add<ButtonStyle>({{"Play", style}}));

    const auto button = newButton({.style = "Play", .x = 100, .y = 50});
    EXPECT_THAT(button->contentBounds(), isBox({85, 40, 115, 60}));
    // Changes this button alone. A second button made from the same named style still has the
    // scale of 0.7.
    button->labelScale = Scale(0.1);
    EXPECT_EQ(newButton({.style = "Play"})->label()->xScale(), 0.7);
}

TEST_F(StyledButtonsTest, TheCallerSetsAButtonsLabelBoxButTheStyleSetsAStates) {
    ButtonStyle style = frames("red", "green");
    style.labelWidth = 80;
    style.labelAlign = TextAlign::left;
    const ButtonParams params{.style = style, .label = "A", .labelWidth = 40};

    // The same parameters give two results: a plain button uses the caller's width of 40, a state
    // button the style's 80, and the label's x differs as well.
    const auto plain = newButton(params)->label();
    EXPECT_EQ(plain->width(), 40);
    EXPECT_EQ(plain->x(), 5);
    const auto state = newStateButton({.states = {params}})->currentStateButton()->label();
    EXPECT_EQ(state->width(), 80);
    EXPECT_EQ(state->x(), 10 + 40);
}

TEST_F(StyledButtonsTest, AMissingFrameIsNamed) {
    const std::string complaint = "ERROR : QVStyle : Cant find button image frame\n";
    EXPECT_EQ(refusal([] { newButton({.style = frames("red", "pink")}); }), complaint + "pink");

    ButtonStyle sliced = frames("red", "");
    // Parts of a nine-slice are looked up too, and the message names the missing part just as it
    // names a missing plain frame.
    sliced.nineSlice.topLeft = {"red", "corner"};
    EXPECT_EQ(refusal([&] { newButton({.style = sliced}); }), complaint + "corner");
}

TEST_F(StyledButtonsTest, AToggleSwitchesFromItsOwnCallback) {
    // Runs inside the release of the button it hides, so the state button must survive being
    // switched in the middle of its own event.
    const auto flip = [](const ButtonEvent& event) {
        event.button->stateButton()->goToNextState();
    };
    const auto toggle = newStateButton(
        {.states = {{.state = true, .style = frames("green", "blue"), .onRelease = flip},
                    {.state = false, .style = frames("trimmed", "blue"), .onRelease = flip}},
         .initialState = false,
         .x = 100,
         .y = 100});
    EXPECT_THAT(visibleFrames(), ElementsAre("trimmed"));
    tapAt({100, 100});
    // Compared with a value on purpose: a state whose id is false is still a state, unlike one
    // without an id.
    EXPECT_TRUE(toggle->currentState() == true);
    EXPECT_THAT(visibleFrames(), ElementsAre("green"));
    // The new state appears at the position given to the whole toggle: a frame of 10 by 10 around
    // 100, 100.
    EXPECT_THAT(toggle->currentStateButton()->view().contentBounds(), isBox({95, 95, 105, 105}));
    tapAt({100, 100});
    EXPECT_THAT(visibleFrames(), ElementsAre("trimmed"));

    toggle->removeTouchListeners();
    tapAt({100, 100});
    EXPECT_TRUE(toggle->currentState() == false);
}

TEST_F(StyledButtonsTest, StatesAreFoundByNameOrPositionAndUnknownOnesChangeNothing) {
    const auto button =
        newStateButton({.states = {{.state = "active", .style = frames("red", "red")},
                                   {.state = "locked", .style = frames("green", "green")},
                                   {.style = frames("blue", "blue")}},
                        .initialState = "locked"});
    // Positions count from 0, so -1 and 3 lie just outside the three states, while "bought" and
    // true match no id.
    for (const StateId& unknown : {StateId("bought"), StateId(-1), StateId(3), StateId(true)}) {
        button->setState(unknown);
        EXPECT_EQ(button->getButtonForState(unknown), nullptr);
        EXPECT_THAT(visibleFrames(), ElementsAre("green"));
    }
    button->setState("active");
    // Going back from the first state wraps round to the last one, at index 2, which was given no
    // id.
    button->goToPreviousState();
    EXPECT_EQ(button->currentStateIndex(), 2);
    EXPECT_FALSE(button->currentState());

    // With no states at all there is nothing to go to, and the call must still return normally.
    newStateButton({})->goToNextState();
}

TEST_F(StyledButtonsTest, ACyclingButtonShowsItsNextFaceOnEachRelease) {
    int releases = 0;
    const auto face = [&](const char* name) {
        return CyclingButton::Face{
            newImage(frame(name)), newImage(frame("blue")), {}, [&] { ++releases; }};
    };
    // The start index counts from 0, so green shows first; the first release wraps round to red
    // and the second returns to green.
    make<CyclingButton>(std::vector{face("red"), face("green")}, 1)->setPosition(50, 50);
    for (const char* next : {"red", "green"}) {
        tapAt({50, 50});
        EXPECT_THAT(visibleFrames(), ElementsAre(next));
    }
    EXPECT_EQ(releases, 2);
    // The index 0 would be in range, so it is the single face that is refused: there is no next
    // one to show.
    EXPECT_THROW(make<CyclingButton>(std::vector{face("red")}, 0), AssertionError);
}

}  // namespace
}  // namespace qv
