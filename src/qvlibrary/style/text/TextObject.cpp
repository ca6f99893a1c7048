#include "qvlibrary/style/text/TextObject.hpp"

#include "engine/base/Numbers.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"
#include "qvlibrary/style/text/SystemText.hpp"

namespace qv {

TextObject::TextObject(Vec2 position, Group* parent) {
    setAnchorChildren(true);
    setPosition(position);
    if (parent) parent->insert(*this);
}

void TextObject::setNumber(double number) {
    setText(formatNumber(number));
}

Ref<TextObject> makeText(const TextObject::Params& params) {
    auto& bitmapText = require<QVBitmapText>();
    if (bitmapText.isInstalled()) return bitmapText.newText(params);
    return make<SystemText>(params);
}

}  // namespace qv
