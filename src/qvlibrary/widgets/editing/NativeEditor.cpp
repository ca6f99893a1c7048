/*
 * Pairs an invisible touch area with the platform's text input. Opening raises a global touch
 * locker, passes its touches on to the area and collects in whileOpen_ what has to be undone, so
 * closing needs only to clear that and remove the input. Closing also happens before each opening
 * and when the area is finalized, so an editor never holds two inputs.
 */
#include "qvlibrary/widgets/editing/NativeEditor.hpp"

#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"

namespace qv {
namespace {

TextInput::Align inputAlignOf(TextAlign align) {
    if (align == TextAlign::center) return TextInput::Align::center;
    return align == TextAlign::right ? TextInput::Align::right : TextInput::Align::left;
}

}  // namespace

NativeEditor::NativeEditor(Group& group, Vec2 center, Size size, Action onTouched)
    : touchArea_(group.add<Rect>(center.x, center.y, size.width, size.height)) {
    touchArea_->setVisible(false);
    listeners_ += touchArea_->finalize.listen([this] { close(); });
    // The finalize listener is already in place here, so closing still works where touches do not
    // start an edit.
    if (platform().winphone) return;
    listeners_ += touchArea_->touch.listen([onTouched = std::move(onTouched)](const auto& event) {
        if (event.phase == TouchPhase::began) onTouched();
        return true;
    });
}

void NativeEditor::takeTouchesOf(DisplayObject& object) const {
    // The object may outlive the touch area, so the area is held weakly; the touch counts as
    // handled even when it is gone.
    object.touch.add([weakArea = std::weak_ptr(touchArea_)](const TouchEvent& event) {
        if (const auto area = weakArea.lock()) area->dispatch(event);
        return true;
    });
}

void NativeEditor::open(const Params& params, std::function<void(TextInput::Phase)> onInput) {
    close();
    // The stage's own focus would not outlast the finger that has started the edit.
    const auto catcher = QVTouchLocker::newGlobalLocker(QVTouchLocker::kContentMargin);
    takeTouchesOf(*catcher);
    // The locker may have been removed already by the time the edit closes, hence both checks.
    whileOpen_ += Connection([weakCatcher = std::weak_ptr(catcher)] {
        if (const auto held = weakCatcher.lock(); held && held->isLive()) held->removeSelf();
    });

    const auto [x, y] = params.center;
    auto& inputs = require<TextInputs>();
    // A centre of (100, 50), width 80 and size 12 give the frame 60, 38, 140, 62.
    input_ = inputs.newTextInput(
        {.frame = {x - params.width / 2, y - params.size, x + params.width / 2, y + params.size},
         .multiline = params.multiline,
         .text = params.text,
         .isSecure = params.isSecure,
         .hasBackground = false,
         .inputType = params.inputType,
         .font = params.font,
         .fontSize = params.size,
         .align = inputAlignOf(params.align),
         .textColor = params.color.withAlpha(1)});
    whileOpen_ += input_->userInput.listen(std::move(onInput));
    inputs.setKeyboardFocus(input_);
}

void NativeEditor::close() {
    // The input listener is dropped before the input is removed, so the removal cannot be reported
    // as the end of an edit.
    whileOpen_.clear();
    if (const auto input = std::exchange(input_, nullptr)) input->remove();
}

std::optional<std::string> NativeEditor::typedLine() const {
    if (!input_ || input_->params.text.find('\n') != std::string::npos) return std::nullopt;
    return input_->params.text;
}

void NativeEditor::setText(const std::string& text) {
    if (input_) input_->params.text = text;
}

}  // namespace qv
