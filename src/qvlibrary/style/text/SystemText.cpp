/*
 * Wraps the engine's own text in a group, translating the shared text parameters into the
 * engine's.
 */
#include "qvlibrary/style/text/SystemText.hpp"

namespace qv {

SystemText::SystemText(const Params& params) : TextObject({params.x, params.y}, params.parent) {
    Text::Params letters{.text = params.text,
                         .width = params.width,
                         .height = params.height,
                         .bold = params.font == kSystemFontBold,
                         .align = params.align};
    // Left unset, the size stays at the engine text's default.
    if (params.fontSize) letters.fontSize = *params.fontSize;
    letters_ = add<Text>(std::move(letters));
}

}  // namespace qv
