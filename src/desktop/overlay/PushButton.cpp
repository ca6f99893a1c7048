/*
 * Draws a button as a dark plate with a lighter face on it, and turns touches into presses.
 * onTouch() follows one finger from start to end, sinks the face through setPressed() and runs the
 * action only if the finger is lifted inside. widthFor() uses the constructor's font size and
 * margins.
 */
#include "desktop/overlay/PushButton.hpp"

#include "engine/display/Stage.hpp"

namespace desktop {
namespace {

constexpr double kButtonRadius = 12;
constexpr double kLip = 4;
constexpr double kTravel = 2.6;
constexpr double kLabelMargin = 10;

}  // namespace

PushButton::PushButton(std::string label, double width, Color color, Action onPress)
    : onPress_(std::move(onPress)) {
    const Bounds box = centeredBox({width, kHeight});
    // The face ends 4 above the plate's bottom; pressed, it sinks by 2.6 and leaves 1.4 of that
    // strip in sight.
    const Bounds top{box.xMin, box.yMin, box.xMax, box.yMax - kLip};
    look::addPlate(*this, box, kButtonRadius, look::darker(color));
    face_ = add<Group>();
    look::addBox(*face_, top, kButtonRadius, color);
    gloss_ = look::addBox(*face_, {top.xMin + 4, top.yMin + 2.5, top.xMax - 4, top.center().y},
                          kButtonRadius - 4, look::kWhite.withAlpha(0.2));

    const auto text =
        look::addText(*face_, std::move(label), kFontSize, look::kWhite, top.center());
    text->setAnchorY(0.5);
    // A label of 187 on a button of 113.5 has 93.5 to fill and is halved. The floor of 1 keeps an
    // empty label from dividing by zero.
    text->setScale(std::min(1.0, (width - 2 * kLabelMargin) / std::max(text->width(), 1.0)));

    touch.add([this](const TouchEvent& event) { return onTouch(event); });
}

double PushButton::widthFor(const std::string& label) {
    const auto font = require<SystemFonts>().get(true);
    return breakIntoLines(label, *font, kFontSize, 0).front().width + 2 * kLabelMargin;
}

bool PushButton::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && !finger_) {
        finger_ = event.id;
        require<Stage>().setFocus(*this, event.id);
    }
    // Other fingers are swallowed without effect.
    if (finger_ != event.id) return true;

    const bool inside = contentBounds().contains(event.position());
    setPressed(inside && !event.isOver());
    if (event.isOver()) finger_.reset();
    if (inside && event.phase == TouchPhase::ended) callIfSet(onPress_);
    return true;
}

void PushButton::setPressed(bool pressed) {
    face_->setY(pressed ? kTravel : 0);
    gloss_->setVisible(!pressed);
}

}  // namespace desktop
