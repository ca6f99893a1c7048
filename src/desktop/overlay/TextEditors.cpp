/*
 * Draws the shown text inputs on the overlay and keeps the drawings in step with them. At each
 * exitFrame, refresh() drops the editors whose input is gone, then compares every shown input with
 * what was last drawn and calls draw() only on a difference. editorOf() finds an input's editor or
 * makes one, whose view passes taps on as keyboard focus. Editors hold their inputs weakly, so a
 * drawing does not keep an input alive.
 */
#include "desktop/overlay/TextEditors.hpp"

#include "desktop/overlay/Dialogs.hpp"
#include "desktop/overlay/Layers.hpp"
#include "engine/display/Container.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

using Params = TextInput::Params;

constexpr double kEditorPadding = 6;
constexpr double kCaretWidth = 1.5;
constexpr int kStepsPerBlink = kStepsPerSecond / 2;

std::string shownText(const Params& params) {
    if (!params.isSecure) return params.text;
    std::string dots;
    for (const char byte : params.text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character gives
        // one dot: "é" is 0xC3 0xA9, and only the first byte counts.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter) dots += "•";
    }
    return dots;
}

struct Alignment {
    TextAlign text;
    double share;  ///< Of the free room, that lies to the left of a line.
};

Alignment alignmentOf(const Params& params) {
    switch (params.align) {
        case TextInput::Align::center: return {TextAlign::center, 0.5};
        case TextInput::Align::right: return {TextAlign::right, 1};
        case TextInput::Align::left: break;
    }
    return {TextAlign::left, 0};
}

/// Writes into a window centred on its origin, so that the end of the text is in sight, and gives
/// the caret's box there.
Bounds write(const Params& params, Group& window) {
    const Bounds room = look::grown(centeredBox(params.frame.size()), -kEditorPadding);
    const Alignment alignment = alignmentOf(params);
    const auto text = window.add<Text>(Text::Params{.text = shownText(params),
                                                    .width = params.multiline ? room.width() : 0,
                                                    .fontSize = params.fontSize,
                                                    .align = alignment.text});
    text->setFillColor(params.textColor);
    text->setAnchor(0, 0);

    const Size spare{room.width() - text->width(), room.height() - text->height()};
    // A text of 130 in a room of 100 moves left by the whole 30, whatever its alignment, so that
    // its end stays in sight. If it fits, the free room is shared out: 40 to spare puts a centred
    // text 20 in.
    text->setX(room.xMin + (spare.width < 0 ? spare.width : spare.width * alignment.share));
    // Several lines start at the top and move up only once they overflow; a single line is centred
    // in the height.
    text->setY(room.yMin + (params.multiline ? std::min(spare.height, 0.0) : spare.height / 2));

    const double lastLine = text->lines().back().width;
    // The last line is aligned within the text's width: centred, a line of 40 in a text of 100
    // starts at 30, so the caret stands 70 from the text's left edge.
    const double x = text->x() + (text->width() - lastLine) * alignment.share + lastLine;
    const double bottom = text->y() + text->height();
    return {x, bottom - text->lineHeight(), x + kCaretWidth, bottom};
}

}  // namespace

TextEditors::TextEditors()
    : refreshing_(require<Frames>().exitFrame.listen([this] { refresh(); })),
      keys_(require<Keys>().overlayKey.listen(
          [this](const KeyEvent& event) { return onKey(event); })) {}

void TextEditors::refresh() {
    std::erase_if(editors_, [](const Editor& editor) {
        const auto input = editor.input.lock();
        const bool gone = !input || input->removed();
        if (gone) editor.view->removeSelf();
        return gone;
    });
    // Lit for half a second, then dark for as long.
    const bool blinkOn = require<Frames>().count() / kStepsPerBlink % 2 == 0;
    for (const auto& input : shown()) {
        const bool hasFocus = input == focused();
        const Appearance appearance{input->params, hasFocus,
                                    hasFocus && blinkOn && input->params.isEditable};
        Editor& editor = editorOf(input);
        if (std::exchange(editor.drawn, appearance) != appearance) draw(appearance, *editor.view);
    }
}

TextEditors::Editor& TextEditors::editorOf(const Ref<TextInput>& input) {
    for (Editor& editor : editors_) {
        if (editor.input.lock() == input) return editor;
    }
    const auto view = require<Layers>().views->add<Group>();
    look::swallowTouches(*view);
    // The listener holds the input weakly too, as the view can outlast it until the next
    // refresh().
    view->tap.add([this, weak = std::weak_ptr(input)](const TapEvent&) {
        if (const auto tapped = weak.lock(); tapped && tapped->params.isEditable) {
            setKeyboardFocus(tapped);
        }
        return true;
    });
    return editors_.emplace_back(Editor{input, view});
}

bool TextEditors::onKey(const KeyEvent& event) {
    if (event.keyName != KeyEvent::kBack || !focused()) return false;
    if (event.phase == KeyEvent::Phase::down) {
        // Settled on the press, because the dialog closes on the release: asked only then,
        // current() could already be null, and one key would end both the dialog and the typing.
        backIsForDialog_ = require<Dialogs>().current() != nullptr;
    } else if (!backIsForDialog_) {
        dismissKeyboard();
    }
    return true;
}

void TextEditors::draw(const Appearance& appearance, Group& view) {
    const Params& params = appearance.params;
    view.removeChildren();
    const auto ground = look::addBox(view, params.frame, 7, look::kWhite);
    ground->setStrokeWidth(appearance.focused ? 2 : 1.3);
    ground->setStrokeColor(appearance.focused ? look::kSky : look::kInk);
    ground->setVisible(params.hasBackground);
    // Needed even when the background is hidden, so that a tap anywhere in the frame reaches the
    // view.
    ground->setHitTestable(true);

    const Bounds inside = look::grown(params.frame, -look::kOutline);
    const auto window = view.add<Container>(inside.width(), inside.height());
    window->setPosition(inside.center());
    const Bounds caret = write(params, *window);
    if (appearance.caretLit) window->add<Rect>(caret)->setFillColor(look::kSky);
}

}  // namespace desktop
