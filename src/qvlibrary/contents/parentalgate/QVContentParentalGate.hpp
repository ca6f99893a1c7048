#pragma once

#include "qvlibrary/contents/Route.hpp"
#include "qvlibrary/contents/parentalgate/QVContentParentalGateStylesheet.hpp"
#include "qvlibrary/contents/popup/QVPopupFrame.hpp"

namespace qv {

/// What the gate shows where its parameters say nothing. A game may provide its own.
struct QVContentParentalGateDefaultData {
    QVContentParentalGateStylesheet stylesheet;
};

/// Stands before what only an adult should reach: it asks for a sum, and gives one try.
class QVContentParentalGate : public QVPopupFrame {
public:
    /// One of the events runs when the gate has gone, unless the back key has closed it.
    struct Params {
        Action onRightAnswerEvent;
        Action onWrongAnswerEvent;
        Action onCloseEvent;
        std::optional<QVContentParentalGateStylesheet> stylesheet;
    };

    /// What pushes it.
    static ContentConfig with(Params params);

    QVContentParentalGate(QVContentStack& stack, Params params);

    /// Closes the gate, with the event for a right or a wrong answer.
    void checkAnswer(std::string_view answer);

    /// Always of two digits.
    int correctAnswer() const { return correctAnswer_; }

    /// The digits that have been typed.
    const TextObject& answerText() const { return *answerText_; }

private:
    using Stylesheet = QVContentParentalGateStylesheet;

    static const Stylesheet& stylesOf(const Params& params);
    Connection takeBackKey() override;
    void addQuestion(const Stylesheet& styles);
    void addKeypad(const Stylesheet& styles);
    void addKey(ButtonOld::Params look, Vec2 position, Action action);
    void type(int digit);
    void erase();

    Params params_;
    int correctAnswer_;
    Ref<TextObject> answerText_;
};

}  // namespace qv
