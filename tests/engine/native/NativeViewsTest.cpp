#include "support/EngineTest.hpp"
#include "support/FakeNative.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Phase = TextInput::Phase;

class NativeViewsTest : public support::EngineTest {};

TEST_F(NativeViewsTest, AnAlertWithoutAHostEndsLaterWithoutAClick) {
    std::optional<AlertAnswer> answer;
    require<Alerts>().show(
        {.buttons = {"OK"}, .onAnswer = [&](AlertAnswer given) { answer = given; }});
    EXPECT_FALSE(answer);
    step();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->clicked());
}

TEST_F(NativeViewsTest, AnAlertKeepsFourButtonsAndAnswersWithTheOnePressed) {
    auto& alerts = require<support::FakeNative>().alerts;
    int pressed = 0;
    require<Alerts>().show({.buttons = {"a", "b", "c", "d", "e"},
                            .onAnswer = [&](AlertAnswer answer) { pressed = answer.button; }});
    EXPECT_EQ(alerts.open.front().buttons.size(), 4);
    alerts.press(4);
    step();
    EXPECT_EQ(pressed, 4);
}

TEST_F(NativeViewsTest, AWebPopupMayBeClosedByItsOwnListener) {
    auto& views = require<support::FakeNative>().webViews;
    const auto closing = [&](const UrlRequest&) {
        views.cancelWebPopup();
        return false;
    };
    views.showWebPopup({.view = {.onUrlRequest = closing}, .url = "page.html"});
    EXPECT_EQ(views.page()->url, "page.html");
    EXPECT_FALSE(views.send({"https://example.com"}));
    EXPECT_FALSE(views.page());
}

TEST_F(NativeViewsTest, KeysGoToTheFocusedInputWhichMayGoAwayOnSubmit) {
    auto& inputs = require<TextInputs>();
    const auto box = inputs.newTextInput({.multiline = true});
    auto field = inputs.newTextInput({.text = "caf"});
    std::vector<Phase> phases;
    field->userInput.add([&](Phase phase) {
        phases.push_back(phase);
        if (phase == Phase::submitted) field.reset();
    });

    inputs.setKeyboardFocus(field);
    inputs.type("eé");
    inputs.erase();
    EXPECT_EQ(field->params.text, "cafe");
    inputs.pressReturn();
    EXPECT_THAT(phases,
                ElementsAre(Phase::began, Phase::editing, Phase::editing, Phase::submitted));
    EXPECT_THAT(inputs.shown(), ElementsAre(box));

    inputs.setKeyboardFocus(box);
    inputs.pressReturn();
    EXPECT_EQ(box->params.text, "\n");
}

}  // namespace
}  // namespace engine
