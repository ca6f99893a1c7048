#pragma once

#include <map>
#include <string>

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The names of the system font. Any name that is no bitmap font gives the first.
inline constexpr char kSystemFont[] = "";
inline constexpr char kSystemFontBold[] = "system-bold";

/// Fonts of the phone that the library asks for by name; elsewhere they are the system font.
inline constexpr char kDeviceFontLight[] = "HelveticaNeue-Light";
inline constexpr char kDeviceFontBold[] = "HelveticaNeue-Bold";

/// Whether the name is one of the fonts above, which no bitmap font file stands for.
bool isSystemFont(std::string_view name);

/// Fixed colours of single characters. A character's key is the number of bytes of the text up to
/// and including it, which for ASCII is its position from 1.
using CharacterColors = std::map<int, Color>;

/// A text of any kind: in a bitmap font or the system's, with shadows or without. Its anchor places
/// its box, and `setFillColor` colours it.
class TextObject : public Group {
public:
    struct Params {
        std::string text;
        double x = 0;
        double y = 0;
        double width = 0;   ///< Above 0: the width of the box, at which lines wrap.
        double height = 0;  ///< Above 0: the height of the box.
        std::string font;
        std::optional<double> fontSize;  ///< The font's own when absent.
        TextAlign align = TextAlign::left;
        CharacterColors colorForCharacter;  ///< For bitmap fonts only.
        Group* parent = nullptr;
    };

    virtual const std::string& text() const = 0;
    virtual void setText(std::string text) = 0;

    /// Shows a number as the player reads it.
    void setNumber(double number);

    virtual double fontSize() const = 0;
    virtual void setFontSize(double size) = 0;

protected:
    TextObject(Vec2 position, Group* parent);
};

/// The constructor of every text: a bitmap string when `QVBitmapText` is installed and the font is
/// a bitmap font, else a text in the system font.
Ref<TextObject> makeText(const TextObject::Params& params);

}  // namespace qv
