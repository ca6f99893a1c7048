#pragma once

#include "qvlibrary/style/text/TextObject.hpp"
#include "qvlibrary/widgets/Handler.hpp"
#include "qvlibrary/widgets/editing/NativeEditor.hpp"

namespace qv {

/// Wrapped text that the player can edit, drawn into its owner's group until it is removed or
/// destroyed. A touch opens the device's own editor; a line feed, a submit or another touch ends
/// the edit. A callback may destroy the box.
class QVTextBox {
public:
    struct Params {
        double x = 0;  ///< The middle of the first line.
        double y = 0;
        Group* group = nullptr;  ///< The stage when null.
        std::string font = kSystemFont;
        double size = 12;
        double width = 100;
        TextAlign align = TextAlign::center;
        Color color;  ///< Its alpha is not used.
        Color backgroundColor{0, 0, 0, 0};
        std::string text;
        std::optional<std::size_t> maxLength;  ///< In bytes.
        bool isPasswordField = false;
        Handler<const std::string&> callback;  ///< After every edit.
        Handler<QVTextBox&, const std::string&> onSubmitCallback;
        Action onStartEditing;
    };

    explicit QVTextBox(Params params);
    ~QVTextBox() { remove(); }

    const std::string& text() const { return params_.text; }

    /// Runs no callback.
    void setText(std::string text);
    void updateText();

    bool isEditing() const { return nativeTextField() != nullptr; }

    Rect& touchArea() const { return editor_.touchArea(); }
    Group& textArea() const { return *textArea_; }

    /// Null unless the device's editor is open.
    const Ref<TextInput>& nativeTextField() const { return editor_.input(); }

    void addEditableTextField();

    /// Ends the edit, and calls `onSubmitCallback`.
    void removeEditableTextField();

    void handlerFunction(TextInput::Phase phase);

    /// Takes it off the screen, and drops an edit under way without `onSubmitCallback`.
    void remove();

private:
    void onTouched();
    void takeTyping();
    Ref<TextObject> newLine(const std::string& line, double boxWidth) const;
    double widthOf(const std::string& line) const;

    Params params_;
    NativeEditor editor_;
    Ref<Group> textArea_;
    Lifetime lifetime_;
};

}  // namespace qv
