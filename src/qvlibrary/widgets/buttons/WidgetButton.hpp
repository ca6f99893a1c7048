#pragma once

#include "engine/time/Tweens.hpp"
#include "qvlibrary/style/text/TextObject.hpp"
#include "qvlibrary/widgets/buttons/ButtonOptions.hpp"

namespace qv {

class ButtonBody;
class QVStateButton;

/// The button of every screen: a body, a label and perhaps extra content, in a released and a
/// pressed look. Its anchor places the box round all three, while in its own coordinates the body's
/// top left corner is the origin. It swallows every touch, even while it is disabled.
///
/// Options that name no body give an empty group, on which the operations do nothing.
class WidgetButton : public Group, public Widget {
public:
    explicit WidgetButton(ButtonOptions options);
    ~WidgetButton() override;

    /// Read at every touch.
    ButtonCallbacks callbacks;

    /// Read at every change of look. To shrink a label for good, scale it and write the scale here.
    PerLook<Scale> labelScale;

    void setLabel(std::string text);
    void setLabel(double number);
    std::string getLabel() const { return label_ ? label_->text() : ""; }
    const Ref<TextObject>& label() const { return label_; }

    /// The body alone, to give it a filter, say.
    DisplayObject& view();

    bool isEnabled() const { return isEnabled_; }

    /// A button that is disabled while it is held stays pressed until `loseFocus`.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

    /// Colours the body, not the label.
    void setFillColor(const Color& color) override;
    void setStrokeColor(const Color& color);

    ButtonLook pressedState() const { return pressedState_; }
    bool isFocus() const { return isFocus_; }
    void loseFocus() override;

    /// Its name in the state button that holds it, and that button; null when there is none.
    const std::optional<StyleKey>& state() const { return state_; }
    Ref<QVStateButton> stateButton() const { return stateButton_.lock(); }

private:
    friend class QVStateButton;

    void addLabel(const ButtonOptions& options);
    void alignLabel();
    void addExtraContent(const ExtraContent& content);
    void show(ButtonLook look);
    void fadeLabel(double alpha);

    void onTouch(const TouchEvent& touchEvent);
    void follow(const ButtonEvent& event);
    void showTouched(ButtonLook look);
    void releaseTouch();

    std::unique_ptr<ButtonBody> body_;
    Ref<TextObject> label_;
    PerLook<Color> labelColor_;
    TextAlign labelAlign_;
    double labelXOffset_;
    PerLook<Ref<DisplayObject>> extras_;
    ButtonLook pressedState_ = ButtonLook::normal;
    bool isEnabled_;
    bool isFocus_ = false;
    std::optional<StyleKey> state_;
    std::weak_ptr<QVStateButton> stateButton_;
    Tween fade_;
};

namespace widget {

inline Ref<WidgetButton> newButton(ButtonOptions options) {
    return make<WidgetButton>(std::move(options));
}

}  // namespace widget
}  // namespace qv
