#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "engine/native/TextInputs.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What a text field and a text box share: the unseen area on which a touch starts an edit, and the
/// device's own input that lies over it meanwhile. While that is open the area has every touch on
/// the screen, so that the player can end the edit by touching anywhere.
class NativeEditor {
public:
    struct Params {
        Vec2 center;  ///< On the screen.
        double width = 0;
        double size = 0;  ///< Of the font; the input is twice as high.
        std::string text;
        std::string font;
        TextAlign align = TextAlign::center;
        Color color;
        bool isSecure = false;
        bool multiline = false;
        TextInput::Type inputType = TextInput::Type::standard;
    };

    /// Puts the touch area into the group. `onTouched` hears each touch that begins there, except
    /// on a Windows phone.
    NativeEditor(Group& group, Vec2 center, Size size, Action onTouched);
    NativeEditor(const NativeEditor&) = delete;
    NativeEditor& operator=(const NativeEditor&) = delete;

    Rect& touchArea() const { return *touchArea_; }

    /// A touch on the object then counts as one on the touch area.
    void takeTouchesOf(DisplayObject& object) const;

    /// Shows the input and gives it the keyboard.
    void open(const Params& params, std::function<void(TextInput::Phase)> onInput);

    /// Gives back the keyboard and the touches, without an event.
    void close();

    /// Null while it is closed.
    const Ref<TextInput>& input() const { return input_; }

    /// What has been typed; nothing when it holds a line feed, which ends an edit.
    std::optional<std::string> typedLine() const;

    void setText(const std::string& text);

private:
    Ref<Rect> touchArea_;
    Ref<TextInput> input_;
    Connections whileOpen_;
    Connections listeners_;
};

}  // namespace qv
