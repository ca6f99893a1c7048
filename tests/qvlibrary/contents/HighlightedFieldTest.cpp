/*
 * Checks that a tapped text field is lifted into a popup on a content stack before the keyboard
 * opens, and that it returns to its own parent and place however the editing ends. The tests drive
 * the field with taps, back keys and waits. They then share one closing check, which also proves
 * that input reaches the screen again. What the callbacks and the ground receive is read from the
 * log.
 */
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/contents/textfield/QVTextFieldHighlighted.hpp"
#include "qvlibrary/widgets/EditingTest.hpp"

namespace qv {
namespace {

using testing::IsEmpty;

class HighlightedFieldTest : public EditingTest {
protected:
    /// In a form whose coordinates are not the screen's.
    Ref<QVTextFieldHighlighted> newField() {
        form = make<Group>().get();
        form->setPosition(-30, 40);
        stack = newStartedContentStack().get();
        auto field =
            make<QVTextFieldHighlighted>(noting(QVTextField::Params{.group = form, .text = "Nia"}),
                                         HighlightTextFieldParams{.contentStack = stack});
        // The position is set in the form's coordinates but chosen on the screen. With the form at
        // (-30, 40), the screen point (100, 100) would be (130, 60) in the form, so mixing up the
        // two spaces on the way back shows.
        field->setPosition(form->contentToLocal(kOnText));
        field->gameObject_start();
        return field;
    }

    void expectAllBack(const QVTextField& field) {
        wait(200ms);
        EXPECT_EQ(field.parent(), form);
        EXPECT_EQ(field.localToContent(), kOnText);
        EXPECT_TRUE(stack->isEmpty());
        EXPECT_THAT(keyboard().shown(), IsEmpty());
        // Nothing may be left to swallow these two, so a caller finds "screen" and then "back" at
        // the end of its log.
        tapAt(kElsewhere);
        pressBack();
    }

    Group* form = nullptr;
    QVContentStack* stack = nullptr;
};

TEST_F(HighlightedFieldTest, ItIsLiftedBeforeTheKeyboardOpensAndSlidesBackAfter) {
    const auto field = newField();
    tapAt(kOnText);
    EXPECT_THAT(stack->moduleNames(), ElementsAre("QVTextFieldInputHighlightPopup"));
    // These fall between the lift and the opening of the keyboard and must have no effect. The log
    // at the end holds a single "back" and a single "screen", both from expectAllBack.
    pressBack();
    tapAt(kElsewhere);
    EXPECT_FALSE(keyboard().focused());
    wait(150ms);
    ASSERT_TRUE(keyboard().focused());
    EXPECT_EQ(keyboard().focused()->params.frame.center(), (Vec2{160, 100}));
    EXPECT_THAT(Screenshot().at(kElsewhere), looksLike(Color::grey(0.36)));

    pressBack();
    EXPECT_LT(field->localToContent().y, 250) << "it slides, and does not jump";
    expectAllBack(*field);
    EXPECT_THAT(log, ElementsAre("submit:Nia", "screen", "back"));
}

TEST_F(HighlightedFieldTest, ItComesBackWhenItsPopupIsClosedOrItIsStopped) {
    const auto field = newField();
    const Action interruptions[] = {[&] { stack->popAllContents(); },
                                    [&] { field->textFieldInputHolder()->finish(); },
                                    [&] { field->gameObject_stop(); }};
    for (const Millis after : {50ms, 300ms}) {
        for (const Action& interrupt : interruptions) {
            // newField has already started the field, so the first round starts it a second time,
            // and just the last interruption stops it. Starting must therefore bear being
            // repeated.
            field->gameObject_start();
            tapAt(kOnText);
            wait(after);
            interrupt();
            expectAllBack(*field);
            // An interrupted edit submits nothing, unlike the back key in the test above, which
            // logs "submit:Nia" first.
            EXPECT_THAT(takeLog(), ElementsAre("screen", "back"));
        }
    }
}

TEST_F(HighlightedFieldTest, WithoutAPopupItEditsInPlaceWhateverItsCallbackAnswers) {
    const auto declining =
        noting(QVTextField::Params{.onStartCallback = [](auto&) { return true; }});
    // No highlight parameters are given, so there is no stack to lift into. The keyboard is
    // focused right after the tap, without the wait of the lifted case, and sits on the text
    // itself.
    make<QVTextFieldHighlighted>(declining)->gameObject_start();
    tapAt(kOnText);
    ASSERT_TRUE(keyboard().focused());
    EXPECT_EQ(keyboard().focused()->params.frame.center(), kOnText);
}

}  // namespace
}  // namespace qv
