#pragma once

#include <map>

#include "qvlibrary/style/text/BitmapFont.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// Keeps the bitmap fonts by name, and decides whether a text is drawn with one.
class QVBitmapText {
public:
    /// The font of the file `name` + ".fnt" in a folder of the resources, read once. Null when it
    /// cannot be loaded, which is tried again by the next call. A font whose file is there and
    /// cannot be used is reported once a run; a missing one is not, as the device's own fonts and
    /// those of a folder that is loaded later have none there.
    Ref<const BitmapFont> loadFont(const std::string& name, const std::string& path = "");

    /// A bitmap string when the font is loaded or lies in the resources' top folder, else a text in
    /// the system font. A name that has failed is not tried again.
    Ref<TextObject> newText(const TextObject::Params& params);

    /// From now on, `makeText` and with it every text goes through `newText`.
    void overwriteDisplayNewText() { installed_ = true; }
    bool isInstalled() const { return installed_; }

    /// Whether the font has every character of the text, blanks and line feeds included.
    bool isStringInFont(const std::string& fontName, std::string_view text);

private:
    std::map<std::string, Ref<const BitmapFont>> fonts_;
    bool installed_ = false;
};

}  // namespace qv
