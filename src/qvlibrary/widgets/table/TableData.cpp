/*
 * Turns a plain text record into the bold label that its row shows.
 */
#include "qvlibrary/widgets/table/TableData.hpp"

#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

Ref<DisplayObject> TableData::newTextRow(const std::string& text) {
    const auto label = makeText({.text = text, .font = kSystemFontBold, .fontSize = 16});
    // Flooring keeps x whole: a width of 101 gives 50 + 20 = 70.
    label->setPosition(std::floor(label->width() / 2) + 20, 24);
    return label;
}

}  // namespace qv
