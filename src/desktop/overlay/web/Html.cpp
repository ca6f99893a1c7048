/*
 * Turns HTML text into a flat list of blocks made of styled runs. Reader consumes rest_ from the
 * front: read() tells comments, tags and text apart, readTag() parses a tag, and apply() turns it
 * into a new block, a change of style_ or some text. append() adds characters to block_ in the
 * current style_, and startBlock() moves a finished block to the result. No tree is built and
 * nesting is not checked, so unbalanced tags raise no error.
 */
#include "desktop/overlay/web/Html.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include <utf8cpp/utf8.h>

namespace desktop {
namespace {

using Kind = HtmlBlock::Kind;

constexpr std::string_view kBlanks = " \t\r\n\f";
// Counts the characters between '&' and ';'. The highest code point still fits: "#x10FFFF" and
// "#1114111" have 8 each.
constexpr std::size_t kLongestEntity = 8;

constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", U'&'},    {"lt", U'<'},     {"gt", U'>'},    {"quot", U'"'},  {"apos", U'\''},
    {"nbsp", 0xA0},   {"copy", U'©'},   {"ndash", U'–'}, {"mdash", U'—'}, {"lsquo", U'‘'},
    {"rsquo", U'’'},  {"ldquo", U'“'},  {"rdquo", U'”'}, {"reg", U'®'},   {"trade", U'™'},
    {"hellip", U'…'}, {"middot", U'·'},
};

// Tags without a look of their own, such as "hr" or "ul", count as paragraphs just to end the
// block before them.
constexpr std::pair<std::string_view, Kind> kBlockTags[] = {
    {"h1", Kind::title},     {"h2", Kind::heading},        {"h3", Kind::heading},
    {"h4", Kind::heading},   {"h5", Kind::heading},        {"h6", Kind::heading},
    {"li", Kind::item},      {"p", Kind::paragraph},       {"div", Kind::paragraph},
    {"tr", Kind::paragraph}, {"hr", Kind::paragraph},      {"ul", Kind::paragraph},
    {"ol", Kind::paragraph}, {"section", Kind::paragraph}, {"footer", Kind::paragraph},
};

template <class Value, std::size_t size>
std::optional<Value> lookUp(const std::pair<std::string_view, Value> (&table)[size],
                            std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Takes the name without '&' and ';'. If the digits cannot be read or overflow, code stays 0 and
// the entity is refused. Surrogates and values above 0x10FFFF are refused too, because
// utf8::append throws on them.
std::optional<char32_t> entityNamed(std::string_view name) {
    if (!name.starts_with('#')) return lookUp(kEntities, name);
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    std::uint32_t code = 0;
    std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
    const bool isCharacter = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return isCharacter ? std::optional<char32_t>(code) : std::nullopt;
}

std::string withoutEntities(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The search covers one character more than the longest name, to find its ';'. A '&' that
        // starts no known entity is copied as it is, and the characters after it follow as plain
        // text.
        const auto length = text[i] == '&' ? text.substr(i + 1, kLongestEntity + 1).find(';')
                                           : std::string_view::npos;
        const auto entity =
            length == text.npos ? std::nullopt : entityNamed(text.substr(i + 1, length));
        if (entity) {
            utf8::append(*entity, std::back_inserter(plain));
            // Moves to the ';', which the loop's own step then passes. For "&lt;" at 0 the length
            // is 2, so i becomes 3.
            i += length + 1;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;
};

// Reads one text once. rest_ is a view of the caller's text and does not own it, so that text must
// outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view html) : rest_(html) {}

    std::vector<HtmlBlock> read() {
        while (!rest_.empty()) {
            if (take("<!--")) {
                skipTo("-->");
                take("-->");
            } else if (atTag()) {
                apply(readTag());
            } else {
                // The search starts at 1 because a '<' that opens no tag, as in "< 3", is text
                // itself. This way at least one character is taken and the loop moves on.
                addText(withoutEntities(takeFirst(rest_.find('<', 1))));
            }
        }
        // Moves the last block to the result, since no tag may have ended it.
        startBlock(Kind::paragraph);
        return std::move(blocks_);
    }

private:
    // A length of npos takes all that is left, so the helpers below can pass on the result of a
    // failed search unchecked.
    std::string_view takeFirst(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Consumes the text only if it comes next, and tells whether it did.
    bool take(std::string_view text) {
        return rest_.starts_with(text) && !takeFirst(text.size()).empty();
    }

    std::string_view takeUntil(std::string_view stops) {
        return takeFirst(rest_.find_first_of(stops));
    }

    void skipBlanks() { takeFirst(rest_.find_first_not_of(kBlanks)); }

    // Only the page's side is lowered for the comparison, so the argument must be in lower case
    // already. Without a match everything left is skipped, as with a comment that is never closed.
    void skipTo(std::string_view lowerCaseText) {
        const auto found = std::ranges::search(rest_, lowerCaseText, {},
                                               [](unsigned char c) { return std::tolower(c); });
        takeFirst(found.begin() - rest_.begin());
    }

    bool atTag() const {
        return rest_.size() > 1 && rest_[0] == '<' &&
               (std::isalpha(static_cast<unsigned char>(rest_[1])) || rest_[1] == '/' ||
                rest_[1] == '!' || rest_[1] == '?');
    }

    // A quoted value ends at the same kind of quote, so it may hold blanks, '>' and the other
    // quote. An unquoted one ends at a blank or '>'.
    std::string readValue() {
        skipBlanks();
        for (const std::string_view quote : {"\"", "'"}) {
            if (!take(quote)) continue;
            const std::string_view value = takeUntil(quote);
            take(quote);
            return withoutEntities(value);
        }
        return withoutEntities(takeUntil(" \t\r\n>"));
    }

    Tag readTag() {
        take("<");
        Tag tag{.closing = take("/")};
        tag.name = lowerCased(takeUntil(" \t\r\n/>"));
        // Each pass takes a name or a '=', so broken tags end too. The '/' of "<br/>" is read as
        // an attribute name without a value, and such names are dropped.
        for (skipBlanks(); !rest_.empty() && !take(">"); skipBlanks()) {
            const std::string name = lowerCased(takeUntil(" \t\r\n=>"));
            skipBlanks();
            if (take("=")) tag.attributes[name] = readValue();
        }
        return tag;
    }

    void apply(Tag tag) {
        if (const auto kind = lookUp(kBlockTags, tag.name)) {
            // After a closing tag the text belongs to a paragraph: "<h1>A</h1>b" gives the title
            // "A" and the paragraph "b".
            startBlock(tag.closing ? Kind::paragraph : *kind);
        } else if (tag.name == "script" || tag.name == "style" || tag.name == "title") {
            // The content is skipped unparsed, as a '<' in a script could pass for a tag. The
            // closing tag is read next and changes nothing.
            if (!tag.closing) skipTo("</" + tag.name);
        } else if (tag.name == "a") {
            // A closing tag has no "href", so the lookup gives an empty string, which ends the
            // link.
            style_.link = tag.attributes["href"];
        } else if (tag.name == "b" || tag.name == "strong") {
            style_.bold = !tag.closing;
        } else if (tag.name == "img") {
            addText(tag.attributes["alt"]);
        } else if (tag.name == "br") {
            // Goes past addText(), which would turn the line feed into a blank.
            append('\n');
        }
    }

    /// Any run of white space is one blank, and none opens a line.
    void addText(std::string_view text) {
        for (const char c : text) {
            if (kBlanks.find(c) == kBlanks.npos) {
                append(c);
            } else if (!block_.runs.empty()) {
                // A run is created only together with its first character, so back() is valid
                // here. Looking at the last run, whatever its style, keeps "a <b> b" to a single
                // blank.
                const char last = block_.runs.back().text.back();
                if (last != ' ' && last != '\n') append(' ');
            }
        }
    }

    void append(char c) {
        auto& runs = block_.runs;
        // style_ never holds text, so a copy of it is an empty run in the current style. It
        // outlives the block: bold text that is not closed goes on in the next one.
        if (runs.empty() || runs.back().bold != style_.bold || runs.back().link != style_.link) {
            runs.push_back(style_);
        }
        runs.back().text += c;
    }

    void startBlock(Kind kind) {
        // A block without runs is replaced, not stored, so block tags in a row leave no empty
        // blocks and the last one decides the kind.
        if (!block_.runs.empty()) blocks_.push_back(std::move(block_));
        block_ = {kind};
    }

    std::string_view rest_;
    std::vector<HtmlBlock> blocks_;
    HtmlBlock block_;
    HtmlRun style_;
};

}  // namespace

std::vector<HtmlBlock> readHtml(std::string_view html) {
    return Reader(html).read();
}

}  // namespace desktop
