/*
 * Turns the text of a font description into a `BitmapFont` and answers the lookups that layout and
 * drawing make on it. `parse` hands the description line by line to a `FontReader`, which collects
 * general values, pages, characters and kernings, and `finish` yields the font. The order of lines
 * matters: a page uses the general values read before it, and a character needs its page to be
 * known already.
 */
#include "qvlibrary/style/text/BitmapFont.hpp"

#include <map>

#include <utf8.h>

#include "engine/base/Numbers.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Textures.hpp"
#include "engine/display/Transform.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {
namespace {

// The carriage return counts as a blank, so lines that end in "\r\n" leave no trace of it in an
// unquoted value.
constexpr std::string_view kBlanks = " \t\r\f\v";

// A count past the end takes all that is left, so the result of a `find` can be passed on
// unchecked, `npos` included.
std::string_view takeFront(std::string_view& text, std::size_t count) {
    const auto front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

/// Takes a run of letters and underscores, and the white space before it.
std::string_view takeName(std::string_view& line) {
    takeFront(line, line.find_first_not_of(kBlanks));
    const auto end = std::ranges::find_if_not(
        line, [](unsigned char letter) { return std::isalpha(letter) || letter == '_'; });
    return takeFront(line, end - line.begin());
}

std::string_view takeValue(std::string_view& line) {
    // A quoted value may hold blanks and is returned without its quotes: from `"a b.png" id=0`
    // comes `a b.png`. If the closing quote is missing, the value ends at the next blank and keeps
    // the opening one.
    const auto close = line.starts_with('"') ? line.find('"', 1) : line.npos;
    if (close == line.npos) return takeFront(line, line.find_first_of(kBlanks));
    return takeFront(line, close + 1).substr(1, close - 1);
}

/// The pairs of key and value on a line. What is missing reads as empty, or as 0.
class Fields {
public:
    /// Reads up to the first item that is no pair.
    void read(std::string_view line) {
        for (auto key = takeName(line); !key.empty() && line.starts_with('=');
             key = takeName(line)) {
            line.remove_prefix(1);
            // A repeated key takes the later value. This also holds across lines for `info_`,
            // which reads several.
            values_[key] = takeValue(line);
        }
    }

    std::string_view text(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::string_view() : found->second;
    }

    double number(std::string_view key) const { return parseNumber(text(key)).value_or(0); }

    char32_t id(std::string_view key) const {
        // The clamp keeps the conversion defined for any finite number: an id of -1 becomes 0.
        return static_cast<char32_t>(std::clamp(number(key), 0.0, double{0x10FFFF}));
    }

private:
    // These are views into the description, which must therefore outlive the reader; `info_` is
    // still read in `finish`.
    std::map<std::string_view, std::string_view> values_;
};

/// None of them is decoded until it is drawn.
std::vector<Ref<const Texture>> openVariants(const std::string& file) {
    std::vector<Ref<const Texture>> variants;
    for (const ImageVariant& variant : kImageVariants) {
        const auto name = withImageSuffix(file, variant.suffix);
        if (require<Files>().exists(name, Directory::resource)) {
            variants.push_back(require<Textures>().openExact(name));
        }
    }
    // `pictureFor` falls back to the last variant, so a page must have at least one.
    if (variants.empty()) throw FileError(fmt::format("the picture {} is missing", file));
    return variants;
}

class FontReader {
public:
    explicit FontReader(std::string path) : path_(std::move(path)) {}

    void readLine(std::string_view line) {
        const auto tag = takeName(line);
        // Both tags share one set of fields. `addPage` takes the sheet's size from it, so a page
        // line must come after the line that gives `scaleW` and `scaleH`.
        if (tag == "info" || tag == "common") return info_.read(line);

        Fields fields;
        fields.read(line);
        if (tag == "page") addPage(fields);
        if (tag == "char") addChar(fields);
        if (tag == "kerning") {
            font_.kernings[fields.id("first")][fields.id("second")] = fields.number("amount");
        }
    }

    Ref<const BitmapFont> finish() {
        // This comes before the check of the base, so a description without characters gives null
        // and does not fail.
        if (font_.chars.empty()) return nullptr;
        font_.base = info_.number("base");
        font_.lineHeight = info_.number("lineHeight");
        font_.size = info_.number("size");
        font_.lineFillerY = info_.number("lineFillerY");
        font_.outline = info_.number("outline");
        // `BitmapString` divides by the base to get its scale.
        ensure(font_.base > 0, "the font's base is not above 0");
        // The font is moved out, so a reader can be finished once.
        return std::make_shared<const BitmapFont>(std::move(font_));
    }

private:
    void addPage(const Fields& fields) {
        BitmapFont::Page page{.size = {info_.number("scaleW"), info_.number("scaleH")},
                              .variants = openVariants(path_ + std::string(fields.text("file")))};
        // The size becomes a divisor in `addChar`, so a missing or zero one is replaced by that of
        // the first picture.
        if (page.size.width <= 0 || page.size.height <= 0) {
            page.size = page.variants.front()->contentSize();
        }
        pages_[fields.id("id")] = std::make_shared<const BitmapFont::Page>(std::move(page));
    }

    void addChar(const Fields& fields) {
        auto& glyph = font_.chars[fields.id("id")];
        glyph = {.xadvance = fields.number("xadvance")};
        const Size size{fields.number("width"), fields.number("height")};
        // A character without an area, such as a space, keeps its advance but gets no page, which
        // marks it as a blank for the layout.
        if (size.width <= 0 || size.height <= 0) return;

        ensure(pages_.contains(fields.id("page")), "the font has no page {}", fields.text("page"));
        glyph.page = pages_.at(fields.id("page"));
        // The same size is laid at two corners: at the offsets for the place on the line, and at x
        // and y for the place on the page.
        const auto boxAt = [&](std::string_view xKey, std::string_view yKey) {
            const Vec2 corner{fields.number(xKey), fields.number(yKey)};
            return Bounds{corner.x, corner.y, corner.x + size.width, corner.y + size.height};
        };
        glyph.box = boxAt("xoffset", "yoffset");
        // Pixels become fractions of the page: on one of 256 by 128, a 32 by 16 glyph at (64, 32)
        // spans 0.25 to 0.375 both ways.
        glyph.uv = Transform::scaling(1 / glyph.page->size.width, 1 / glyph.page->size.height)
                       .apply(boxAt("x", "y"));
    }

    std::string path_;
    Fields info_;
    std::map<char32_t, Ref<const BitmapFont::Page>> pages_;
    BitmapFont font_;
};

}  // namespace

const Texture& BitmapFont::Page::pictureFor(double magnification) const {
    // Glyphs lie between the screen's pixels, where a picture of just their size comes out soft.
    constexpr double kHeadroom = 1.1;
    // A page 512 wide at magnification 1.5 wants 844.8 pixels, so of pictures 512 and 1024 wide
    // the second is taken. If none is wide enough, the last one serves.
    const double wanted = size.width * magnification * kHeadroom;
    for (const auto& picture : variants) {
        if (picture->pixelSize().width >= wanted) return *picture;
    }
    return *variants.back();
}

const BitmapFont::Glyph* BitmapFont::find(char32_t code) const {
    const auto found = chars.find(code);
    // The pointer leads into the font's own map, so whoever keeps it must keep the font alive too.
    return found == chars.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto followers = kernings.find(first);
    if (followers == kernings.end()) return 0;
    const auto found = followers->second.find(second);
    return found == followers->second.end() ? 0 : found->second;
}

char32_t takeCharacter(std::string_view& text) {
    std::size_t length = 1;
    const bool leads = static_cast<unsigned char>(text[0]) >= 0x80;
    // All continuation bytes that follow are taken along and the run is judged as a whole: C3 A9
    // gives U+00E9, while one more A9 makes it broken. At least one byte is consumed in any case,
    // so loops over a text come to an end.
    while (leads && length < text.size() && (text[length] & 0xC0) == 0x80) {
        ++length;
    }
    const auto bytes = takeFront(text, length);
    if (!utf8::is_valid(bytes.begin(), bytes.end())) return 0;
    return utf8::unchecked::peek_next(bytes.begin());
}

Ref<const BitmapFont> glyphfont::load(const std::string& fntFile, const std::string& path) {
    const auto description = require<Files>().read(path + fntFile, Directory::resource);
    if (!description) throw FileError(fmt::format("the font {}{} is missing", path, fntFile));
    return parse(*description, path);
}

Ref<const BitmapFont> glyphfont::parse(std::string_view description, const std::string& path) {
    FontReader reader(path);
    while (!description.empty()) {
        reader.readLine(takeFront(description, description.find('\n')));
        // Drops the line feed; after a last line without one there is nothing left to drop.
        takeFront(description, 1);
    }
    return reader.finish();
}

}  // namespace qv
