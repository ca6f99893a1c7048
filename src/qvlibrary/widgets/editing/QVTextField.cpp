/*
 * Shows one text at rest and swaps it for the platform's input during an edit, taking touches only
 * between start and stop. A touch asks willEdit first and then opens the input; typed text is
 * tidied, cut, stored, shown and reported in that order. cancelInputText is the ending that
 * reports through didEdit, while removeEditableTextField closes silently and serves stopping and
 * finalizing.
 */
#include "qvlibrary/widgets/editing/QVTextField.hpp"

#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/editing/TypedText.hpp"

namespace qv {
namespace {

/// How far the top of the text lies above that of the touch area.
constexpr double kFieldTextLift = 3;

Mask fieldMaskOf(const QVTextField::MaskParams& params) {
    Mask mask = loadMask(params.path);
    mask.x = params.maskX;
    mask.y = params.maskY;
    mask.scaleX = params.maskScaleX;
    mask.scaleY = params.maskScaleY;
    return mask;
}

}  // namespace

QVTextField::QVTextField() : QVTextField(Params{}) {}

// Members are built in the order of their declaration: the text group must exist before the editor
// puts its touch area there, and the text area then goes in above it. That is why touches on the
// text are handed down.
QVTextField::QVTextField(Params params)
    : params_(std::move(params)),
      textGroup_(add<Group>()),
      editor_(*textGroup_, {}, {params_.width, params_.size}, [this] { onTouched(); }),
      textArea_(textGroup_->add<Group>()) {
    // Index 0 puts the picture behind the text group, which alone carries the mask.
    if (params_.backgroundImageParams) insert(0, newImage(*params_.backgroundImageParams));
    if (params_.maskParams) textGroup_->setMask(fieldMaskOf(*params_.maskParams));

    textArea_->setAnchorChildren(true);
    textArea_->setAnchor(0.5, 0);
    // The anchor is at the top middle, so size 12 without an offset puts the top of the text at -6
    // - 3 = -9.
    textArea_->setPosition(params_.xOffset, params_.yOffset - params_.size / 2 - kFieldTextLift);
    editor_.takeTouchesOf(*textArea_);
    updateText();

    setPosition(params_.x, params_.y);
    if (params_.group) params_.group->insert(*this);
}

void QVTextField::setText(std::string text) {
    params_.text = std::move(text);
    editor_.setText(params_.text);
    updateText();
}

void QVTextField::updateText() {
    const auto shown =
        makeText({.text = params_.isPasswordField ? typedText::masked(text()) : text(),
                  .width = params_.width,
                  .font = params_.font,
                  .fontSize = params_.size,
                  .align = params_.align});
    shown->setFillColor(params_.color);
    textArea_->removeChildren();
    // The text is made before its ground, which takes its measured size, but is inserted after it
    // so as to lie on top.
    const auto ground = textArea_->add<Rect>(0, 0, shown->width(), shown->height());
    ground->setFillColor(params_.backgroundColor);
    textArea_->insert(shown);
}

void QVTextField::setTouchable(bool touchable) {
    textArea_->setVisible(touchable);
    textArea_->setHitTestable(touchable);
    touchArea().setHitTestable(touchable);
}

void QVTextField::onStop() {
    // This must come first: closing an open input makes the text visible again, and the next step
    // hides it.
    removeEditableTextField();
    setTouchable(false);
}

void QVTextField::onTouched() {
    if (nativeTextField()) return cancelInputText();
    // A touch handed over from another object has not been tested against this area, so the flag
    // is checked here.
    if (!touchArea().hitTestable()) return;

    // The callback may let go of the last other reference to the field.
    const auto keepAlive = ref();
    // Set before the callback, so that a stop inside it can clear the flag and prevent the opening
    // below. A declined edit leaves it set until removeEditableTextField runs.
    isEditing_ = true;
    const bool declined = willEdit();
    // The callback may have stopped the field, or ended the edit.
    if (!declined && isEditing_) addEditableTextField();
}

bool QVTextField::willEdit() {
    return params_.onStartCallback && params_.onStartCallback(*this);
}

void QVTextField::didEdit() {
    params_.onSubmitCallback(*this, std::string(text()));
}

void QVTextField::addEditableTextField() {
    isEditing_ = true;
    backKey_ = backKey().insertBackKeyListener([this] { cancelInputText(); });
    editor_.open({.center = localToContent(),
                  .width = params_.width,
                  .size = params_.size,
                  .text = text(),
                  .font = params_.textFieldFont.value_or(params_.font),
                  .align = params_.align,
                  .color = params_.color,
                  .isSecure = params_.isPasswordField,
                  .inputType = params_.inputType},
                 [this](TextInput::Phase phase) { handlerFunction(phase); });
    textArea_->setVisible(false);
}

void QVTextField::removeEditableTextField() {
    // Asked before the input closes, and only then is the text shown, so calling this on a stopped
    // field does not bring its text back.
    if (nativeTextField()) textArea_->setVisible(true);
    editor_.close();
    backKey_.disconnect();
    isEditing_ = false;
}

void QVTextField::handlerFunction(TextInput::Phase phase) {
    using enum TextInput::Phase;
    if (phase == editing) takeTyping();
    if (phase == submitted || phase == ended) cancelInputText();
}

void QVTextField::takeTyping() {
    auto typed = editor_.typedLine();
    if (!typed) return cancelInputText();
    // Spaces are tidied before the cut, so those that are dropped do not use up the byte limit.
    if (params_.trimWhitespace) typed = typedText::withSingleSpaces(*typed);
    const std::string cleaned = typedText::cutTo(*typed, params_.maxLength);
    setText(cleaned);
    params_.callback(cleaned);
}

void QVTextField::cancelInputText() {
    // Remembered before closing, so that each opened input is reported once and a call with none
    // open stays silent.
    const bool wasOpen = nativeTextField() != nullptr;
    removeEditableTextField();
    if (!wasOpen) return;

    const auto keepAlive = ref();
    didEdit();
    // Trimming waits until didEdit has seen the text as typed; the reference above keeps the field
    // alive for this step.
    if (params_.trimWhitespace) params_.text = typedText::trimmed(text());
}

}  // namespace qv
