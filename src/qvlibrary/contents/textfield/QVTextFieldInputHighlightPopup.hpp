#pragma once

#include "qvlibrary/contents/QVContent.hpp"
#include "qvlibrary/contents/Route.hpp"

namespace qv {

struct HighlightTextFieldParams {
    QVContentStack* contentStack = nullptr;  ///< Where the popup opens.
    std::optional<Millis> animationTime;     ///< Of the slide there, and of the one back.

    // Where the field is edited; near the top of the screen, clear of the keyboard, when absent.
    std::optional<double> textFieldXPosition;
    std::optional<double> textFieldYPosition;
};

/// Darkens the screen, and borrows a text field to slide it to the place where it is edited.
class QVTextFieldInputHighlightPopup : public QVContent {
public:
    struct Params {
        Ref<DisplayObject> textField;
        HighlightTextFieldParams highlightTextFieldParams;
        Action onStartCallback;  ///< The field has arrived.
        Action onClosing;        ///< However it closes: the last chance to take the field back.
        GameObjectSignals gameObjectNotifications;
    };

    static ContentConfig with(Params params);

    QVTextFieldInputHighlightPopup(QVContentStack& stack, Params params);

    void finish();

private:
    void onStart() override;
    void onDeactivate() override;

    void lockInput();
    void unlockInput();

    Params params_;
    Ref<DisplayObject> background_;
    Connection backKeyLock_;
};

/// Moves an object into another group, at an index or on top, and keeps its place on the screen.
void reparentInPlace(DisplayObject& object, Group& parent, std::optional<int> index = {});

}  // namespace qv
