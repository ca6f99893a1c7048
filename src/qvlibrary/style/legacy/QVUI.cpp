/*
 * Builds pictures and labels that suit the device's resolution, and picks rim colours by a text's
 * brightness. Font aliases live in one shared `GlobalFonts` module, which `registerGlobalFont`
 * fills and `globalFont` reads; `createBrindle` does not consult it, so a caller resolves an alias
 * first.
 */
#include "qvlibrary/style/legacy/QVUI.hpp"

#include "engine/display/Screen.hpp"
#include "engine/display/Textures.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/text/BitmapString.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"

namespace qv::QVUI {
namespace {

struct GlobalFonts {
    std::map<std::string, std::string> fontNames;
};

bool isHighResolution() {
    return require<Screen>().contentScale() < 1;
}

bool isLight(const Color& color) {
    // The mean of the channels decides: bytes 200, 100 and 100 average 133, which is above 127 and
    // so light.
    return (color.r + color.g + color.b) / 3 > 127.0 / 255;
}

/// Every full stop of the name, not only the extension's, takes the suffix before it.
std::string withSuffixAtEveryStop(const std::string& file, std::string_view suffix) {
    std::string named;
    for (const char c : file) {
        if (c == '.') named += suffix;
        named += c;
    }
    return named;
}

Ref<Image> loadForDevice(const std::string& file, Size size) {
    if (!platform().android && !platform().iPad) return make<Image>(file, size);
    auto image =
        make<Image>(withSuffixAtEveryStop(file, platform().android ? "_960x540" : "_1024x768"));
    // A length of 540 in the Android picture comes to 320 units, and one of 1024 in the iPad's to
    // 480.
    image->setScale(platform().android ? 320.0 / 540 : 480.0 / 1024);
    return image;
}

}  // namespace

Ref<Image> newImageAllRect(Group& group, const std::string& file, double width, double height) {
    return group.put(loadForDevice(file, {width, height}), centerX(), centerY());
}

void registerGlobalFont(const std::string& fontName, const std::string& globalName) {
    // Registering a global name again replaces the font it stood for.
    require<GlobalFonts>().fontNames[globalName] = fontName;
}

std::optional<std::string> globalFont(const std::string& globalName) {
    const auto& fontNames = require<GlobalFonts>().fontNames;
    if (!fontNames.contains(globalName)) return std::nullopt;
    return fontNames.at(globalName);
}

Ref<TextObject> createBrindle(const BrindleParams& params) {
    // No font size is passed, so a bitmap string falls back to its font's base.
    auto text = require<QVBitmapText>().newText({.text = params.text,
                                                 .x = params.x,
                                                 .y = params.y,
                                                 .font = params.fontName,
                                                 .align = TextAlign::center});
    text->setScale(labelScale());

    const auto* config = findModule<ConfigBrindle>();
    // The cast gives null when `newText` fell back to the system font, which takes no such
    // spacing; the label then keeps its defaults, as it does when the game has no entry for the
    // font.
    auto* bitmap = dynamic_cast<BitmapString*>(text.get());
    if (bitmap && config && config->fonts.contains(params.fontName)) {
        const auto& spacing = config->fonts.at(params.fontName);
        if (isHighResolution()) {
            bitmap->setSpacing(spacing.charSpacing2x, spacing.spaceWidth2x);
        } else {
            bitmap->setSpacing(spacing.charSpacing, spacing.spaceWidth);
        }
    }
    return text;
}

double labelScale() {
    return isHighResolution() ? 0.5 : 1;
}

Color highlightFor(const Color& textColor) {
    // The two rims work in opposite ways: a light text gets a faint highlight (alpha 20) and a
    // strong shadow (128), a dark one a strong highlight (140) and a faint shadow (20).
    return Color::bytes(255, 255, 255, isLight(textColor) ? 20 : 140);
}

Color shadowFor(const Color& textColor) {
    return Color::bytes(0, 0, 0, isLight(textColor) ? 128 : 20);
}

}  // namespace qv::QVUI
