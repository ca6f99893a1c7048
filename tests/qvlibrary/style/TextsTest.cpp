/*
 * Checks how a text finds its style and what the builders make of it: plain, shadowed, counting
 * and line-spaced texts. A style may be a record, a function that builds one, or an ID looked up
 * in a style sheet, and the sheet may itself be given by module name. The counting tests rest on
 * simulated time: setValue takes its first step at once, and the rest follow as frames go by.
 */
#include "StyleTest.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/style/LineSpacedText.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/style/text/ShadowText.hpp"

namespace qv {
namespace {

using TextsTest = StyleTest;

const TextStyle kPlain{"trimtide", 20, kRed};

// The number 1 and the text "1" are separate IDs, told apart by one unit of size. ID 1 is the one
// a text uses when it names no style.
StyleSheet sheetOfSize(double size) {
    return StyleSheet().add<TextStyle>({{1, {.size = size}}, {"1", {.size = size + 1}}});
}

TEST_F(TextsTest, StylesComeFromRecordsBuildersAndSheets) {
    int built = 0;
    // Adds one at every call, so 11 and then 12 show that the function runs once for each text and
    // its result is not kept.
    const Style<TextStyle> builder = [&] { return TextStyle{.size = 10 + ++built}; };
    EXPECT_EQ(newText({builder})->fontSize(), 11);
    EXPECT_EQ(newText({builder})->fontSize(), 12);

    EXPECT_EQ(defaultStyleSheet(), nullptr);
    Runtime::current().provide<ConfigQVStyle>(sheetOfSize(20));
    EXPECT_EQ(newText()->fontSize(), 20);
    EXPECT_EQ(newText({"1"})->fontSize(), 21);
    // A sheet passed with the text goes before the default one.
    EXPECT_EQ(newText({.styleSheet = sheetOfSize(30)})->fontSize(), 30);

    require<QVRequire>().defineValue("Large", sheetOfSize(40));
    EXPECT_EQ(newText({.styleSheet = "Large"})->fontSize(), 40);
    // Takes the place of the sheet provided above, so the same call now gives 40 and not 20.
    configureDefaultStyleSheet("Large");
    EXPECT_EQ(newText()->fontSize(), 40);
}

TEST_F(TextsTest, AStyleThatIsNotThereIsRefused) {
    require<QVRequire>().defineValue("Empty", StyleSheet());
    EXPECT_EQ(refusal([] { newText(); }),
              R"(ERROR : QVStyle : "newText" - Style ID 1 gave rise to non-table style nil)");
    EXPECT_THAT(refusal([] { newText({.style = {}}); }), EndsWith("a style with ID nil"));
    // The style is a full record and needs no lookup, yet the sheet named beside it is still
    // checked.
    EXPECT_THAT(refusal([] { newText({.style = kPlain, .styleSheet = "Empty"}); }),
                EndsWith(R"(loaded from module "Empty" has no field "text")"));
    EXPECT_THAT(refusal([] { configureDefaultStyleSheet("Missing"); }),
                EndsWith(R"(module path "Missing" returned nil instead of a table)"));
}

TEST_F(TextsTest, PlacesColoursAndTranslates) {
    const auto text = newText({.style = kPlain,
                               .label = "Hello %{name}",
                               .x = 30,
                               .y = 40,
                               .anchorX = 0,
                               .referencePoint = ReferencePoint::bottomRight,
                               .localize = true,
                               .labelOptions = TextOptions{{{"name", "Ann"}}}});
    EXPECT_EQ(text->text(), "Hello Ann");
    EXPECT_EQ(text->fillColor(), kRed);
    // The reference point wins over anchorX: the right edge, not the left, stands at x 30.
    EXPECT_NEAR(text->contentBounds().xMax, 30, 1e-9);
    EXPECT_NEAR(text->contentBounds().yMax, 40, 1e-9);
}

TEST_F(TextsTest, ShadowsLieBeneathAndFollowTheText) {
    TextStyle style = kPlain;
    style.shadowStyle = TextStyle{.color = kBlue};
    style.shadowOffset = {{1, 0}, {0, 2}};
    const auto text = std::dynamic_pointer_cast<ShadowText>(newText({style, "old"}));
    ASSERT_TRUE(text);
    const auto& copies = text->textShadows();
    // Children are drawn in order, so the last shadow lies lowest and the text itself on top.
    EXPECT_THAT(text->children(), ElementsAre(copies[1], copies[0], text->main()));

    text->setText("new");
    // Unlike the new text, the new colour goes to the main text alone; the shadows keep theirs.
    text->setFillColor(kGreen);
    EXPECT_THAT(visibleTexts(), ElementsAre("new", "new", "new"));
    EXPECT_EQ(text->main()->fillColor(), kGreen);
    EXPECT_EQ(copies[1]->fillColor(), kBlue);
    EXPECT_EQ(copies[1]->position(), (Vec2{0, 2}));
    EXPECT_EQ(copies[1]->size(), text->main()->size());

    EXPECT_FALSE(std::dynamic_pointer_cast<ShadowText>(newAlignedText({style})));
    // A shadow style named here replaces the record's own. As its ID is unknown, the text is built
    // without shadows and the console is told, with no refusal.
    EXPECT_FALSE(
        std::dynamic_pointer_cast<ShadowText>(newText({.style = style, .shadowStyle = "No"})));
    EXPECT_THAT(console, Contains(HasSubstr(R"-("newText (shadow)" - Style Id "No")-")));
}

TEST_F(TextsTest, ANumberCountsInSteps) {
    const auto number = newUpdatableText({.text = {kPlain}, .value = 100, .stringFormat = "%%%d"});
    int completed = 0;
    const Action complete = [&] { ++completed; };

    // A step is 10 * 20 / 30, about 6.7, and the first comes at once: 106.7, shown as 106. A
    // second would pass the goal, so the count stops at 110.
    number->setValue(110, 30ms, 20ms, complete);
    number->pause();
    wait(100ms);
    EXPECT_EQ(number->text(), "%106");
    number->resume();
    wait(40ms);
    EXPECT_EQ(number->text(), "%110");
    EXPECT_EQ(completed, 1);

    // The first step of 100 * 20 / 200 = 10 brings the count from 110 to 120 at once. The next
    // call finds it there, and neither of the two completes.
    number->setValue(210, 200ms, 20ms, complete);
    number->setValue(120, 200ms, 20ms, complete);  // Where the count stands, so it only stops.
    wait(1s);
    EXPECT_EQ(number->value(), 120);
    EXPECT_EQ(completed, 1);

    // No duration means no steps: the value is set and complete is called before setValue returns.
    number->setValue(5, 0ms, 20ms, complete);
    EXPECT_EQ(completed, 2);

    number->setValue(50, 200ms, 20ms, complete);
    // Removing the text ends its count, and complete is not called later.
    number->removeSelf();
    wait(1s);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(newUpdatableText({{kPlain}, 1.26, "%.1f kg"})->text(), "1.3 kg");
}

TEST_F(TextsTest, ACountKeepsToItsTimeAndTakesTheStepsOfAFrameTogether) {
    const auto number = newUpdatableText({.text = {kPlain}});
    int completed = 0;

    // 50 steps of 20 ms, the last 980 ms after the first: in the frame that comes at 983 ms.
    number->setValue(50, 1000ms, 20ms, [&] { ++completed; });
    EXPECT_EQ(number->text(), "1");
    step(29);
    // Frames come 60 to a second: 29 of them make 483 ms, in which 24 more steps are due after the
    // first.
    EXPECT_EQ(number->text(), "25");
    number->pause();
    // Paused time does not count. The next 29 frames bring the total to 967 ms, or 48 steps after
    // the first, and not to two seconds.
    wait(1s);
    number->resume();
    step(29);
    EXPECT_EQ(number->text(), "49");
    step();
    EXPECT_EQ(number->text(), "50");
    EXPECT_EQ(completed, 1);

    // Ticks of 5 ms come three or four to a frame.
    number->setValue(70, 100ms, 5ms);
    EXPECT_EQ(number->text(), "51");
    step();
    EXPECT_EQ(number->text(), "54");
    step(4);
    // Five frames are 83 ms, so 16 ticks have followed the first. One frame later 100 ms would
    // allow 20, but 19 are enough, and the value stops at its goal.
    EXPECT_EQ(number->text(), "67");
    step();
    EXPECT_EQ(number->text(), "70");
}

TEST_F(TextsTest, SpacedLinesAreKeptForLaterTexts) {
    // Carriage returns and empty lines are dropped, so these breaks give three lines and not four.
    const auto block =
        newLineSpacedText({.text = {kPlain, "one\r\n\ntwo\nthree"}, .lineSpacing = 30});
    block->setPosition(160, 240);
    EXPECT_THAT(visibleTexts(), ElementsAre("one", "two", "three"));
    EXPECT_EQ(block->lines()[1]->y(), 30);
    block->setText("four");
    EXPECT_THAT(visibleTexts(), ElementsAre("four"));
    block->setText("five\nsix\n");
    EXPECT_THAT(visibleTexts(), ElementsAre("five", "six"));
    // Shorter texts hide the lines they do not need. All three made at first are still there,
    // though two are on show, and the closing break added none.
    EXPECT_THAT(block->lines(), SizeIs(3));
}

}  // namespace
}  // namespace qv
