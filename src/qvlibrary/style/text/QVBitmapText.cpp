#include "qvlibrary/style/text/QVBitmapText.hpp"

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/style/text/BitmapString.hpp"
#include "qvlibrary/style/text/SystemText.hpp"

namespace qv {

Ref<const BitmapFont> QVBitmapText::loadFont(const std::string& name, const std::string& path) {
    auto& font = fonts_[name];
    if (font) return font;
    const std::string file = path + name + ".fnt";
    std::string failure = fmt::format("the font {} has no characters", file);
    try {
        font = glyphfont::load(name + ".fnt", path);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // A name without a file is a font of the device, or one of a folder that is loaded later: only
    // a file that is there and cannot be used is a fault.
    if (!font && require<Files>().exists(file, Directory::resource)) {
        QVErrorAnalytics::sendErrorMessageOnce(
            fmt::format("QVBitmapText: the font {} cannot be loaded, and its texts are drawn in "
                        "the system font: {}",
                        name, failure));
    }
    return font;
}

Ref<TextObject> QVBitmapText::newText(const TextObject::Params& params) {
    if (!fonts_.contains(params.font)) loadFont(params.font);
    if (const auto& font = fonts_.at(params.font)) return glyphfont::newString(font, params);
    return make<SystemText>(params);
}

bool QVBitmapText::isStringInFont(const std::string& fontName, std::string_view text) {
    const auto font = loadFont(fontName);
    if (!font) return false;
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        if (code == 0 || !font->find(code)) return false;
    }
    return true;
}

}  // namespace qv
