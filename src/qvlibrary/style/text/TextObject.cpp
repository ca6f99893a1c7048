/*
 * Holds what texts of every kind share, and chooses which kind to build.
 */
#include "qvlibrary/style/text/TextObject.hpp"

#include <algorithm>
#include <array>

#include "engine/base/Numbers.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"
#include "qvlibrary/style/text/SystemText.hpp"

namespace qv {

bool isSystemFont(std::string_view name) {
    constexpr std::array<std::string_view, 4> kNames{kSystemFont, kSystemFontBold, kDeviceFontLight,
                                                     kDeviceFontBold};
    return std::ranges::find(kNames, name) != kNames.end();
}

TextObject::TextObject(Vec2 position, Group* parent) {
    setAnchorChildren(true);
    setPosition(position);
    // The object joins its parent while still under construction, before a derived class has added
    // its letters.
    if (parent) parent->insert(*this);
}

void TextObject::setNumber(double number) {
    setText(formatNumber(number));
}

Ref<TextObject> makeText(const TextObject::Params& params) {
    auto& bitmapText = require<QVBitmapText>();
    // Once the module is installed, it gets every request, whatever the font; the font is not
    // looked at here.
    if (bitmapText.isInstalled()) return bitmapText.newText(params);
    return make<SystemText>(params);
}

}  // namespace qv
