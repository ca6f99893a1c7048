#pragma once

#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/text/TextObject.hpp"
#include "qvlibrary/widgets/Handler.hpp"
#include "qvlibrary/widgets/editing/NativeEditor.hpp"

namespace qv {

/// A line of text that the player can edit while it is started. At rest it is an ordinary text; a
/// touch puts the device's own field over it. The edit ends on submit, on a line feed, on the back
/// key or on another touch.
class QVTextField : public Group, public QVGameObject {
public:
    struct MaskParams {
        std::string path;
        double maskScaleX = 1;
        double maskScaleY = 1;
        double maskX = 0;
        double maskY = 0;
    };

    struct Params {
        double x = 0;
        double y = 0;
        Group* group = nullptr;  ///< Its parent.
        std::optional<ImageStyle> backgroundImageParams;
        std::optional<MaskParams> maskParams;  ///< Clips the text, not the background.
        double width = 100;
        double size = 12;  ///< Of the font.
        std::string font = kSystemFont;
        std::optional<std::string> textFieldFont;  ///< While it is edited; `font` when absent.
        TextAlign align = TextAlign::center;
        double xOffset = 0;  ///< Of the text at rest.
        double yOffset = 0;
        Color color;
        Color backgroundColor{1, 1, 1, 0};
        std::string text;
        std::optional<std::size_t> maxLength;  ///< In bytes.
        TextInput::Type inputType = TextInput::Type::standard;
        bool isPasswordField = false;
        bool trimWhitespace = false;

        Handler<const std::string&> callback;  ///< After every edit.

        /// A touch is starting an edit. Answering true keeps the device's field closed.
        std::function<bool(QVTextField&)> onStartCallback;

        /// The edit has ended. The text still has a space that was typed last.
        Handler<QVTextField&, const std::string&> onSubmitCallback;
    };

    QVTextField();
    explicit QVTextField(Params params);

    const std::string& text() const { return params_.text; }

    /// Runs no callback.
    void setText(std::string text);
    void updateText();

    /// From the touch that starts an edit until its end.
    bool isEditing() const { return isEditing_; }

    Rect& touchArea() const { return editor_.touchArea(); }
    Group& textArea() const { return *textArea_; }

    /// Null unless the device's field is open.
    const Ref<TextInput>& nativeTextField() const { return editor_.input(); }

    void addEditableTextField();

    /// Closes the device's field without `onSubmitCallback`.
    void removeEditableTextField();

    void handlerFunction(TextInput::Phase phase);

    /// Ends the edit, and keeps what has been typed.
    void cancelInputText();

    /// What a stop does: hides the text, takes no more touches and drops an edit under way.
    void remove() { onStop(); }

protected:
    void onStart() override { setTouchable(true); }
    void onStop() override;
    void onFinalize() override { removeEditableTextField(); }

    /// Gives true when the device's field is not to open now.
    virtual bool willEdit();
    virtual void didEdit();

private:
    void setTouchable(bool touchable);
    void onTouched();
    void takeTyping();

    Params params_;
    Ref<Group> textGroup_;
    NativeEditor editor_;
    Ref<Group> textArea_;
    Connection backKey_;
    bool isEditing_ = false;
};

}  // namespace qv
