/*
 * Draws wrapped text as one text object per line, and hides those rows while the platform's input
 * is open. The text in the parameters is the master copy: typing is cut to the byte limit, written
 * back to the input and the rows, and then passed to the callback. Every ending that reports goes
 * through removeEditableTextField, which restores the rows before it calls out. Callbacks for
 * typing and submitting come last in their methods, because the box may no longer exist
 * afterwards.
 */
#include "qvlibrary/widgets/editing/QVTextBox.hpp"

#include "engine/display/Stage.hpp"
#include "qvlibrary/widgets/editing/TypedText.hpp"

namespace qv {
namespace {

/// The top of the first line, in font sizes.
constexpr double kFirstLineTop = -0.7;

/// The point of a line, from 0 at its left end to 1 at its right, that the alignment holds in
/// place.
double alignedShare(TextAlign align) {
    if (align == TextAlign::center) return 0.5;
    return align == TextAlign::right ? 1 : 0;
}

}  // namespace

QVTextBox::QVTextBox(Params params)
    : params_(std::move(params)),
      editor_(params_.group ? *params_.group : require<Stage>(), {params_.x, params_.y},
              {params_.width, params_.size}, [this] { onTouched(); }),
      textArea_(make<Group>()) {
    // The area is invisible, so it has to be made hit-testable to receive touches.
    touchArea().setHitTestable(true);
    textArea_->setPosition(params_.x, params_.y);
    if (params_.group) params_.group->insert(textArea_);
    editor_.takeTouchesOf(*textArea_);
    updateText();
}

void QVTextBox::setText(std::string text) {
    params_.text = std::move(text);
    editor_.setText(params_.text);
    updateText();
}

Ref<TextObject> QVTextBox::newLine(const std::string& line, double boxWidth) const {
    return makeText({.text = line,
                     .width = boxWidth,
                     .font = params_.font,
                     .fontSize = params_.size,
                     .align = params_.align});
}

double QVTextBox::widthOf(const std::string& line) const {
    // A width of 0 sets no box, so the line is measured unbroken. The sample is needed only for
    // this and leaves the display at once.
    const auto sample = newLine(line, 0);
    const double width = sample->width();
    sample->removeSelf();
    return width;
}

void QVTextBox::updateText() {
    textArea_->removeChildren();
    const auto ground = textArea_->add<Rect>(0, 0, params_.width, 2 * params_.size);
    ground->setFillColor(params_.backgroundColor);

    const auto fits = [this](const std::string& line) { return widthOf(line) <= params_.width; };
    const std::string shown = params_.isPasswordField ? typedText::masked(text()) : text();
    const double share = alignedShare(params_.align);
    double top = kFirstLineTop * params_.size;
    for (const std::string& line : typedText::wrapped(shown, fits)) {
        // A box would break a word that is wider than it.
        const auto row = newLine(line, fits(line) ? params_.width : 0);
        // Anchor and position use the same share, so the aligned edge meets the edge of the box.
        // For a width of 100, left puts the row's left end at -50, centre its middle at 0 and
        // right its right end at 50.
        row->setAnchor(share, 0);
        row->setFillColor(params_.color.withAlpha(1));
        textArea_->put(row, (share - 0.5) * params_.width, top);
        top += row->height();
    }
}

void QVTextBox::onTouched() {
    if (isEditing()) return removeEditableTextField();
    // The starting callback may destroy the box, so the watch is tested before any member is read.
    // The second test covers a box that was only removed.
    const auto self = lifetime_.watch(this);
    callIfSet(params_.onStartEditing);
    if (!self.expired() && textArea_->isLive()) addEditableTextField();
}

void QVTextBox::addEditableTextField() {
    editor_.open({.center = textArea_->localToContent(),
                  .width = params_.width,
                  .size = params_.size,
                  .text = text(),
                  .font = params_.font,
                  .align = params_.align,
                  .color = params_.color,
                  .isSecure = params_.isPasswordField,
                  .multiline = !params_.isPasswordField},
                 [this](TextInput::Phase phase) { handlerFunction(phase); });
    textArea_->setVisible(false);
}

void QVTextBox::removeEditableTextField() {
    editor_.close();
    textArea_->setVisible(true);
    // A copy is passed, since the callback may change the text or destroy the box that owns it.
    params_.onSubmitCallback(*this, std::string(text()));
}

void QVTextBox::handlerFunction(TextInput::Phase phase) {
    // A phase that arrives after the edit has closed must not submit a second time.
    if (!isEditing()) return;
    if (phase == TextInput::Phase::editing) return takeTyping();
    if (phase == TextInput::Phase::submitted) removeEditableTextField();
}

void QVTextBox::takeTyping() {
    const auto typed = editor_.typedLine();
    // The text with the line feed is dropped, and what was last accepted is submitted.
    if (!typed) return removeEditableTextField();
    const std::string cut = typedText::cutTo(*typed, params_.maxLength);
    // This also rewrites the input, so characters beyond the limit disappear while the player
    // types.
    setText(cut);
    params_.callback(cut);
}

void QVTextBox::remove() {
    editor_.close();
    // An explicit removal may be followed by the destructor, or the parent may have gone first, so
    // each object is checked before it is removed.
    if (textArea_->isLive()) textArea_->removeSelf();
    if (touchArea().isLive()) touchArea().removeSelf();
}

}  // namespace qv
