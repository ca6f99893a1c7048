/*
 * Keeps a parental gate on show: whichever of its three events fires, the outcome is written to a
 * text and a new gate is pushed onto the same stack.
 */
#include "gallery/Page.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/contents/parentalgate/QVContentParentalGate.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace gallery {
namespace {

void openGate(QVContentStack& stack, TextObject& note) {
    // The returned callback copies outcome, which is gone once this lambda returns, but refers to
    // stack and note, so both must outlive the gate.
    const auto sayAndAskAgain = [&](const char* outcome) {
        return [&, outcome] {
            note.setText(outcome);
            openGate(stack, note);
        };
    };
    stack.pushContentAndStart(
        QVContentParentalGate::with({.onRightAnswerEvent = sayAndAskAgain("Right"),
                                     .onWrongAnswerEvent = sayAndAskAgain("Wrong"),
                                     .onCloseEvent = sayAndAskAgain("Closed")}));
}

}  // namespace

void showParentalGate(Page& page) {
    const auto stack = newStartedContentStack();
    openGate(*stack, *newText({TextStyle{"trimtide", 20}, "", 160, 40}));
    page.settleTime = 600ms;
}

}  // namespace gallery
