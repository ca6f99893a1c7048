#pragma once

#include <variant>

#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// The older push button: one picture at rest, another while pressed, and a label. It is centred on
/// its position. What a callback answers says whether the touch stops at the button.
class LegacyButton : public Group {
public:
    struct ButtonEvent {
        enum class Phase { press, release };

        std::string id;
        bool isActive = true;
        LegacyButton* target = nullptr;
        Phase phase = Phase::press;
        double x = 0;  ///< From the button's top left corner.
        double y = 0;
    };

    /// An image file, or an object that the button takes in.
    using Look = std::variant<std::string, Ref<DisplayObject>>;

    struct Params {
        Look defaultSrc;
        double defaultX = 0;  ///< The width of a file's image.
        double defaultY = 0;
        Look overSrc;
        double overX = 0;
        double overY = 0;
        std::optional<double> overAlpha;
        double overScale = 1;
        std::optional<std::string> text;
        bool isBitmapFont = false;
        std::string font = kSystemFontBold;
        double size = 20;
        Color textColor;
        bool emboss = false;
        double offsetX = 0;
        double offsetY = 0;
        std::optional<double> fontScale;  ///< Of a bitmap label.
        std::function<bool(const TouchEvent&)> onPress;
        std::function<bool(const TouchEvent&)> onRelease;
        std::function<bool(const ButtonEvent&)> onEvent;  ///< In place of the other two.
        std::string id;
        double x = 0;
        double y = 0;
    };

    explicit LegacyButton(Params params);

    void setText(const std::string& text);

    /// Each is null when the button has none.
    const Ref<TextObject>& text() const { return text_; }
    const Ref<TextObject>& shadow() const { return shadow_; }
    const Ref<TextObject>& highlight() const { return highlight_; }
    Ref<TextObject> getBitmapText() const { return params_.isBitmapFont ? text_ : nullptr; }

    /// An inactive button lets touches pass.
    bool isActive() const { return isActive_; }
    void setActive(bool active);

    /// While it is selected, its two looks swap roles.
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);

    void setPressed(bool pressed);

    /// Whether it holds a touch.
    bool isFocus() const { return touchId_.has_value(); }

private:
    Ref<DisplayObject> addLook(const Look& look, Size size);
    Ref<TextObject> addLabel(const std::string& text, const Color& color, double shift);
    void setBitmapText(const std::string& text);
    void fitLabels();

    bool onTouch(const TouchEvent& event);
    bool notify(ButtonEvent::Phase phase, const TouchEvent& event);
    void letGo();

    Params params_;
    Ref<DisplayObject> default_;
    Ref<DisplayObject> over_;
    Ref<TextObject> text_;
    Ref<TextObject> shadow_;
    Ref<TextObject> highlight_;
    bool isActive_ = true;
    bool isSelected_ = false;
    std::optional<int> touchId_;
    Connection touching_;
};

namespace QVUI {

Ref<LegacyButton> newButton(LegacyButton::Params params);

}  // namespace QVUI
}  // namespace qv
