#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.hpp"
#include "engine/base/Event.hpp"
#include "engine/base/Geometry.hpp"

namespace engine {

/// A text field or text box above the stage, shown until it is removed or let go of.
class TextInput {
public:
    enum class Type { standard, number, decimal, phone, url, email };
    enum class Align { left, center, right };
    enum class Phase { began, editing, submitted, ended };

    struct Params {
        Bounds frame;            ///< In content units.
        bool multiline = false;  ///< A box takes Return as a line feed; a field submits.
        std::string text;
        bool isSecure = false;
        bool isEditable = true;
        bool hasBackground = true;
        Type inputType = Type::standard;
        std::string font;  ///< Empty for the system font.
        double fontSize = 12;
        Align align = Align::left;
        Color textColor = Color::grey(0);

        bool operator==(const Params&) const = default;
    };

    explicit TextInput(Params initial) : params(std::move(initial)) {}

    /// Takes it off the screen, without an event.
    void remove() { removed_ = true; }
    bool removed() const { return removed_; }

    /// What the host draws. The program may change any of it, the text too, without an event.
    Params params;

    /// What the player does. A listener may let go of the input.
    Event<Phase> userInput;

private:
    bool removed_ = false;
};

/// The text inputs on the screen and the keyboard focus. The host draws `shown()` and passes the
/// player's keys to `type`, `erase`, `pressReturn` and `dismissKeyboard`.
class TextInputs {
public:
    virtual ~TextInputs() = default;

    Ref<TextInput> newTextInput(TextInput::Params params);

    /// Null takes the focus away. The input that gains it hears "began"; the one that loses it
    /// hears nothing, as the program has asked for it.
    void setKeyboardFocus(const Ref<TextInput>& input);
    Ref<TextInput> focused() const;

    /// Oldest first.
    std::vector<Ref<TextInput>> shown() const;

    void type(std::string_view text);

    /// Removes the last character.
    void erase();

    void pressReturn();

    /// The player leaves the focused input, which hears "ended".
    void dismissKeyboard();

private:
    Ref<TextInput> editable() const;

    std::vector<std::weak_ptr<TextInput>> inputs_;
    std::weak_ptr<TextInput> focus_;
};

}  // namespace engine
