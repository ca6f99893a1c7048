/*
 * Places four native text inputs, one each for plain, secure, overlong and multi-line text, and
 * gives the first the keyboard focus. A local helper adds the caption and hands the input to the
 * page to keep.
 */
#include "engine/native/TextInputs.hpp"

#include "gallery/Page.hpp"

namespace gallery {

void showTextInputs(Page& page) {
    auto& inputs = require<TextInputs>();
    const auto add = [&](std::string caption, TextInput::Params params) {
        // The caption reads the frame before params is moved from below. A frame lists its edges,
        // so {30, 40, 290, 72} is 260 by 32 and its caption is centred at x 160, y 30.
        page.caption(std::move(caption), params.frame.center().x, params.frame.yMin - 10);
        params.fontSize = 14;
        return page.keep(inputs.newTextInput(std::move(params)));
    };
    inputs.setKeyboardFocus(add("a field", {.frame = {30, 40, 290, 72}, .text = "Nia"}));
    add("secure", {.frame = {30, 110, 290, 142},
                   .text = "sunvale",
                   .isSecure = true,
                   .align = TextInput::Align::center});
    add("too long", {.frame = {30, 180, 290, 212},
                     .text = "Keep your back straight and your knees soft, all the way down."});
    add("a box", {.frame = {30, 250, 290, 370},
                  .multiline = true,
                  .text = "Three sets of squats, then a minute on the rope.\nStretch afterwards."});
}

}  // namespace gallery
