/*
 * Offers four editable texts: a plain field, a password field, a multi-line box and a field that
 * is lifted while it is edited. The three fields take their common settings from fieldAt, and all
 * four submit to the same readout. Fields are started explicitly after they are made, while the
 * box is handed to the page to keep.
 */
#include "gallery/Controls.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/contents/textfield/QVTextFieldHighlighted.hpp"
#include "qvlibrary/widgets/editing/QVTextBox.hpp"

namespace gallery {

void showTextFields(Page& page) {
    const auto readout = putReadout(page, "Touch a text to edit it", 160, 450);
    // The generic first parameter lets one callback serve both fields and boxes. Only the length
    // is shown, so the password never appears in the readout, and it counts bytes: "Zoë" is 4 in
    // UTF-8.
    const auto report = [readout](auto&, const std::string& text) {
        readout->setText(fmt::format("Submitted {} bytes", text.size()));
    };
    // Calling this also draws the caption, 30 above the field. Its reference captures hold because
    // it is used only within this function, while report is copied into the parameters and carries
    // its own handle to the readout.
    const auto fieldAt = [&](std::string caption, double y, std::string text) {
        page.caption(std::move(caption), 160, y - 30);
        return QVTextField::Params{.x = 160,
                                   .y = y,
                                   .group = &page,
                                   .backgroundImageParams = kControlsSheet.frame("field"),
                                   .width = 204,
                                   .size = 16,
                                   .color = Color::hex(0x3A1D3B),
                                   .text = std::move(text),
                                   .maxLength = 16,
                                   .trimWhitespace = true,
                                   .onSubmitCallback = report};
    };
    make<QVTextField>(fieldAt("A field of 16 bytes, trimmed", 55, "Nia"))->gameObject_start();

    auto password = fieldAt("A password", 130, "sunvale");
    password.isPasswordField = true;
    make<QVTextField>(password)->gameObject_start();

    page.caption("A text box", 160, 180);
    // The panel is added before the box so that it lies behind the text; at 236 wide it leaves 10
    // on either side of the 216 wide box.
    page.add<RoundedRect>(160, 245, 236, 106, 8)->setFillColor(Color::hex(0x1B1C28));
    page.keep(std::make_shared<QVTextBox>(
        QVTextBox::Params{.x = 160,
                          .y = 218,
                          .group = &page,
                          .font = "trimtide",
                          .size = 16,
                          .width = 216,
                          .align = TextAlign::left,
                          .text = "Three sets of squats, then a minute on the rope.",
                          .maxLength = 80,
                          .onSubmitCallback = report}));

    // The field receives only a raw pointer to the stack, so the stack must stay alive for as long
    // as the field can be edited.
    const auto stack = newStartedContentStack();
    make<QVTextFieldHighlighted>(fieldAt("Lifted while it is edited", 365, "Coach"),
                                 HighlightTextFieldParams{.contentStack = stack.get()})
        ->gameObject_start();
}

}  // namespace gallery
