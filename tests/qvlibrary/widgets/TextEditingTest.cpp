/*
 * Drives the two text widgets with taps, typed text, the return key and the back key, and reads
 * the outcome from the visible texts, the device keyboard and one ordered log. The fixtures pass
 * parameters through noting(); edits and submits then show up in that log beside the taps that got
 * past the widget ("screen") and the back key ("back"). takeLog() empties it, so a loop can start
 * afresh.
 */
#include "qvlibrary/widgets/EditingTest.hpp"
#include "qvlibrary/widgets/editing/QVTextBox.hpp"
#include "qvlibrary/widgets/editing/QVTextField.hpp"
#include "qvlibrary/widgets/editing/TypedText.hpp"

namespace qv {
namespace {

using testing::IsEmpty;

class TextFieldTest : public EditingTest {
protected:
    Ref<QVTextField> newField(QVTextField::Params params = {}) {
        auto field = make<QVTextField>(noting(std::move(params)));
        field->gameObject_start();
        return field;
    }
};

TEST_F(TextFieldTest, ATouchSwapsTheTextForTheDevicesField) {
    const auto field = newField({.text = "né", .isPasswordField = true});
    // The mask counts characters and not bytes: "né" takes three bytes in UTF-8 and shows two
    // asterisks, and "née" shows three.
    EXPECT_THAT(visibleTexts(), ElementsAre("**"));
    tapAt(kOnText);
    ASSERT_TRUE(keyboard().focused());
    EXPECT_THAT(keyboard().focused()->params.frame, isBox({110, 288, 210, 312}));
    EXPECT_TRUE(keyboard().focused()->params.isSecure);
    keyboard().type("e");
    EXPECT_THAT(visibleTexts(), IsEmpty());
    keyboard().pressReturn();
    EXPECT_THAT(visibleTexts(), ElementsAre("***"));
    EXPECT_THAT(log, ElementsAre("edit:née", "submit:née"));
}

TEST_F(TextFieldTest, EveryEndSubmitsOnceAndGivesBackTouchesAndTheBackKey) {
    const auto field = newField({.text = "Nia"});
    // A typed line feed also ends the edit, and as the log below has no "edit:" entry, the text
    // that came with it is dropped.
    const Action ends[] = {[] { keyboard().pressReturn(); },
                           [] { keyboard().dismissKeyboard(); },
                           [] { keyboard().type("two\nlines"); },
                           [] { tapAt(kOnText); },
                           [] { tapAt(kElsewhere); },
                           pressBack};
    for (const Action& end : ends) {
        tapAt(kOnText);
        EXPECT_TRUE(field->isEditing());
        end();
        EXPECT_FALSE(field->isEditing());
        EXPECT_THAT(keyboard().shown(), IsEmpty());
        // Each end leaves one "screen" and one "back" in the log, and those come from these two
        // calls. The tap elsewhere and the back key that end an edit are therefore swallowed by
        // it.
        tapAt(kElsewhere);
        pressBack();
        EXPECT_THAT(takeLog(), ElementsAre("submit:Nia", "screen", "back"));
    }
}

TEST_F(TextFieldTest, TypingIsTrimmedAndCutBeforeACharacter) {
    const auto field = newField({.maxLength = 5, .trimWhitespace = true});
    tapAt(kOnText);
    for (const char* typed : {" ", "a \t b", " é"}) {
        // The limit counts bytes. After "a b", the typed " é" would make 6 bytes, and as é takes
        // two of them, it goes whole and "a b " stays. The space before it still reaches the
        // callbacks, while text() gives "a b" at the end.
        keyboard().type(typed);
    }
    EXPECT_EQ(keyboard().focused()->params.text, "a b ");
    keyboard().pressReturn();
    EXPECT_THAT(log, ElementsAre("edit:", "edit:a b", "edit:a b ", "submit:a b "));
    EXPECT_EQ(field->text(), "a b");
}

TEST_F(TextFieldTest, ADeclinedStartSwallowsNothingAndIsAskedAgain) {
    bool declines = true;
    // Returning true declines the start. The exchange gives true for the first tap and leaves
    // false for the next one, which then begins an edit.
    newField({.onStartCallback = [&](QVTextField&) { return std::exchange(declines, false); }});
    tapAt(kOnText);
    EXPECT_FALSE(keyboard().focused());
    tapAt(kElsewhere);
    EXPECT_THAT(log, ElementsAre("screen"));
    tapAt(kOnText);
    EXPECT_TRUE(keyboard().focused());
}

TEST_F(TextFieldTest, StoppingOrRemovingItDropsTheEditWithoutASubmit) {
    for (const bool stops : {true, false}) {
        const auto field = newField({.text = "Nia"});
        tapAt(kOnText);
        stops ? field->gameObject_stop() : field->removeSelf();
        // The Ref keeps the field alive after removeSelf(), so it can still be given a text, which
        // must neither show nor be logged.
        field->setText("Bo");
        step();
        EXPECT_THAT(keyboard().shown(), IsEmpty());
        EXPECT_THAT(visibleTexts(), IsEmpty());
        tapAt(kOnText);
        pressBack();
        EXPECT_THAT(takeLog(), ElementsAre("screen", "back"));
    }
}

TEST_F(TextFieldTest, ItsMaskClipsTheTextAndNotTheBackground) {
    newField({.backgroundImageParams = frame("red"),
              .maskParams = {{.path = "qvlibrary/QVAssets/QVLevelBar/mask.png", .maskX = 90}},
              .backgroundColor = kBlue,
              .text = "i"});
    const Screenshot shot;
    EXPECT_THAT(shot.at(kOnText), looksLike(kRed));
    EXPECT_THAT(shot.at(200, 298), looksLike(kBlue));
}

TEST_F(TextFieldTest, AWindowsPhoneDoesNotEdit) {
    device.platformName = "WinPhone";
    relaunch();
    newField({.text = "Nia"});
    tapAt(kOnText);
    EXPECT_THAT(keyboard().shown(), IsEmpty());
}

TEST(TypedTextTest, LinesBreakBetweenWordsAndAtLineFeeds) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"one two three", {"one two ", "three"}},
        {"a unbreakable b", {"a ", "unbreakable ", "b"}},
        {"  one\n\n\ntwo\n \n", {"one", "two", ""}},
        {"warm - up-beat", {"warm - ", "up-beat"}}};
    for (const auto& [text, lines] : cases) {
        // A line fits up to 8 bytes. "one two " is exactly 8 with its space; "unbreakable " is
        // longer but is not split. A run of line feeds makes one break, and the line with just a
        // space comes out empty.
        EXPECT_EQ(typedText::wrapped(text, [](const auto& line) { return line.size() <= 8; }),
                  lines);
    }
}

class TextBoxTest : public EditingTest {
protected:
    std::unique_ptr<QVTextBox> newBox(QVTextBox::Params params) {
        return std::make_unique<QVTextBox>(noting(std::move(params)));
    }
};

TEST_F(TextBoxTest, ItsLinesHangFromTheTopAndALongWordStaysWhole) {
    for (const char* font : {kSystemFont, "trimtide"}) {
        const auto box = newBox({.font = font, .size = 20, .text = "up incomprehensibilities"});
        EXPECT_THAT(visibleTexts(), ElementsAre("up ", "incomprehensibilities"));
        const Group& area = box->textArea();
        EXPECT_THAT(area.child(0)->contentBounds(), isBox({110, 280, 210, 320}));
        const Bounds first = area.child(1)->contentBounds();
        const Bounds second = area.child(2)->contentBounds();
        EXPECT_NEAR(first.yMin, 286, 1e-6);
        EXPECT_NEAR(second.yMin, first.yMax, 1e-6);
        // A height below 1.5 lines rules out that the long word was broken into a second row.
        EXPECT_LT(second.height(), 1.5 * first.height());
    }
}

TEST_F(TextBoxTest, EveryEndSubmitsOnceAndGivesBackTheTouches) {
    const Action ends[] = {[] { keyboard().pressReturn(); }, [] { tapAt(kElsewhere); }};
    for (const bool password : {false, true}) {
        for (const Action& end : ends) {
            const auto box =
                newBox({.maxLength = 3, .isPasswordField = password, .onStartEditing = [this] {
                            log.emplace_back("start");
                        }});
            tapAt(kOnText);
            ASSERT_TRUE(keyboard().focused());
            EXPECT_NE(keyboard().focused()->params.multiline, password);
            // The é would bring "ab" from 2 to 4 bytes, past the limit of 3, so the text ends
            // before it and the c goes too.
            keyboard().type("abéc");
            end();
            tapAt(kElsewhere);
            EXPECT_THAT(takeLog(), ElementsAre("start", "edit:ab", "submit:ab", "screen"));
            EXPECT_THAT(visibleTexts(), ElementsAre(password ? "**" : "ab"));
        }
    }
}

TEST_F(TextBoxTest, ItMayGoInTheMiddleOfAnEdit) {
    auto box = newBox({.text = "Nia"});
    tapAt(kOnText);
    box->remove();
    tapAt(kOnText);
    EXPECT_THAT(takeLog(), ElementsAre("screen"));

    // The callback destroys the box that is calling it. These parameters skip noting() and set no
    // position, which puts the box by the origin, where the tap at (5, 2) finds it.
    box = std::make_unique<QVTextBox>(QVTextBox::Params{.callback = [&] { box.reset(); }});
    tapAt({5, 2});
    keyboard().type("a");
    EXPECT_FALSE(box);
    EXPECT_THAT(keyboard().shown(), IsEmpty());
}

}  // namespace
}  // namespace qv
