/*
 * Builds an addition question with its own number pad and closes itself with one of three events.
 * The constructor draws the sum first, then fills the frame's group with the box, the question,
 * the keys and the title. Each key press passes through the wrapper made in addKey. Digits gather
 * in the answer text, which is the only store of what was typed, and the second digit sends it to
 * checkAnswer. Every way out ends in the frame's finish, which runs the chosen event after the
 * popup has left the stack.
 */
#include "qvlibrary/contents/parentalgate/QVContentParentalGate.hpp"

#include "engine/base/Random.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {
namespace {

constexpr int kLeastSum = 10;
constexpr int kGreatestSum = 99;
constexpr std::size_t kAnswerDigits = 2;
constexpr double kCloseInset = 5;

}  // namespace

ContentConfig QVContentParentalGate::with(Params params) {
    return {configQV().libPath + "QVContents.QVContentParentalGate.QVContentParentalGate",
            contentOf<QVContentParentalGate>(std::move(params)).build};
}

// The reference points into the given params or into the shared default data, so it must not
// outlive whichever of them it came from.
const QVContentParentalGateStylesheet& QVContentParentalGate::stylesOf(const Params& params) {
    return params.stylesheet ? *params.stylesheet
                             : require<QVContentParentalGateDefaultData>().stylesheet;
}

// The base class is initialised before params_, so it reads the style while the argument is still
// whole. The body has to use params_, because the argument has been moved from by then.
QVContentParentalGate::QVContentParentalGate(QVContentStack& stack, Params params)
    : QVPopupFrame(stack, stylesOf(params).frame, BackKeyWhileOpening::locked),
      params_(std::move(params)),
      correctAnswer_(require<Random>().between(kLeastSum, kGreatestSum)) {
    const Stylesheet& styles = stylesOf(params_);
    addHeadedBox(boxGroup(), styles.box);
    addQuestion(styles);
    addKeypad(styles);
    addBoxTitle(boxGroup(), styles.box, "QVContentParentalGate Title");

    const auto [width, height] = styles.box.boxDimensions;
    // With the default box of 220 by 300 the key sits at (105, -145), 5 inside the top right
    // corner.
    addKey({.style = styles.closeButton}, {width / 2 - kCloseInset, kCloseInset - height / 2},
           [this] { finish(params_.onCloseEvent); });
}

void QVContentParentalGate::checkAnswer(std::string_view answer) {
    // The comparison is of text, so a leading zero counts: "07" matches no sum, as the least is
    // 10.
    const bool right = answer == std::to_string(correctAnswer_);
    finish(right ? params_.onRightAnswerEvent : params_.onWrongAnswerEvent);
}

Connection QVContentParentalGate::takeBackKey() {
    // No action is passed, so none of the three events runs.
    return backKey().insertBackKeyListener([this] { finish(); });
}

void QVContentParentalGate::addQuestion(const Stylesheet& styles) {
    const auto answer =
        boxGroup().put(make<Group>(), styles.answerPosition.x, styles.answerPosition.y);
    const double answerWidth = answer->put(newImage(styles.answerBox))->width();
    answerText_ = answer->put(newText({.style = styles.answerText}), styles.answerTextPosition.x,
                              styles.answerTextPosition.y);

    // The upper bound keeps the second number at 1 or more. For a sum of 42 and a first number of
    // 5 the label reads "05 + 37 = ".
    const int first = require<Random>().between(1, correctAnswer_ - 1);
    const Vec2 end =
        styles.questionPosition.value_or(styles.answerPosition - Vec2{answerWidth / 2, 0});
    boxGroup().insert(
        newText({.style = styles.answerText,
                 .label = fmt::format("{:02} + {:02} = ", first, correctAnswer_ - first),
                 .x = end.x,
                 .y = end.y,
                 .anchorX = 1}));
}

void QVContentParentalGate::addKeypad(const Stylesheet& styles) {
    const auto cell = [&offsets = styles.answerNumbersOffsets](int column, int row) {
        return Vec2{(column - 1) * offsets.xOffset, offsets.initialY + row * offsets.yOffset};
    };

    // As on a calculator: 7 8 9 on top, and 0 beneath the 2.
    for (int digit = 0; digit <= 9; ++digit) {
        // With the default offsets, 8 falls in column 1, row 0, at (0, -50), and 3 in column 2,
        // row 2, at (55, 60). The 0 takes row 3, at (0, 115).
        addKey({.style = styles.answerNumber, .label = std::to_string(digit)},
               digit == 0 ? cell(1, 3) : cell((digit - 1) % 3, 2 - (digit - 1) / 3),
               [this, digit] { type(digit); });
    }

    if (!styles.eraseButton && !styles.eraseImage) return;
    ButtonOld::Params eraseKey{.style = styles.eraseButton.value_or(styles.answerNumber)};
    // Reached only when eraseImage is set, since the return above has ruled out that both are
    // absent.
    if (!styles.eraseButton) eraseKey.extraContent.normal.group = newImage(*styles.eraseImage);
    addKey(std::move(eraseKey), cell(2, 3), [this] { erase(); });
}

void QVContentParentalGate::addKey(ButtonOld::Params look, Vec2 position, Action action) {
    look.onRelease = [this, action = std::move(action)] {
        if (!active()) return;
        playButtonSound();
        action();
    };
    boxGroup().put(make<ButtonOld>(look), position.x, position.y);
}

void QVContentParentalGate::type(int digit) {
    answerText_->setText(answerText_->text() + std::to_string(digit));
    // Digits take one byte each, so the size is the count. The second digit submits at once, which
    // means only the first can still be erased.
    if (answerText_->text().size() == kAnswerDigits) checkAnswer(answerText_->text());
}

void QVContentParentalGate::erase() {
    std::string digits = answerText_->text();
    if (!digits.empty()) digits.pop_back();
    answerText_->setText(std::move(digits));
}

}  // namespace qv
