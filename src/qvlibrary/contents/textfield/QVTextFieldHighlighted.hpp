#pragma once

#include "qvlibrary/contents/textfield/QVTextFieldInputHighlightPopup.hpp"
#include "qvlibrary/widgets/editing/QVTextField.hpp"

namespace qv {

/// A text field that is lifted over a darkened screen while it is edited, and slides back after.
/// What its `onStartCallback` answers is ignored.
class QVTextFieldHighlighted : public QVTextField {
public:
    /// Without the second parameters it stays where it is. Throws when they name no stack.
    explicit QVTextFieldHighlighted(
        Params params, std::optional<HighlightTextFieldParams> highlightTextFieldParams = {});

    /// The popup, while the field is in it.
    Ref<QVTextFieldInputHighlightPopup> textFieldInputHolder() const { return holder_.lock(); }

private:
    /// Where it was before the lift.
    struct Home {
        Vec2 position;
        std::weak_ptr<Group> parent;
        std::optional<int> index;
    };

    bool willEdit() override;
    void didEdit() override;
    void onStop() override;

    void lift(QVContentStack& stack);
    void closeHolder();
    void goHome();

    HighlightTextFieldParams highlight_;
    std::weak_ptr<QVContentStack> stack_;
    std::weak_ptr<QVTextFieldInputHighlightPopup> holder_;
    Home home_;
};

}  // namespace qv
