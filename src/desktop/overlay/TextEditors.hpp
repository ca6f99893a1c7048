#pragma once

#include "desktop/overlay/Look.hpp"
#include "engine/input/Keys.hpp"
#include "engine/native/TextInputs.hpp"

namespace desktop {

/// Draws the text inputs as they are at the end of each step. A tap gives one the keyboard, and
/// the back key takes it away.
class TextEditors : public TextInputs {
public:
    TextEditors();

private:
    /// All that decides how an input is drawn.
    struct Appearance {
        TextInput::Params params;
        bool focused = false;
        bool caretLit = false;

        bool operator==(const Appearance&) const = default;
    };

    struct Editor {
        std::weak_ptr<TextInput> input;
        Ref<Group> view;
        std::optional<Appearance> drawn;
    };

    void refresh();
    Editor& editorOf(const Ref<TextInput>& input);
    bool onKey(const KeyEvent& event);
    static void draw(const Appearance& appearance, Group& view);

    std::vector<Editor> editors_;
    bool backIsForDialog_ = false;
    Connection refreshing_;
    Connection keys_;
};

}  // namespace desktop
