#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// A stretch of text in one style. A line feed in it is a line break.
struct HtmlRun {
    std::string text;
    bool bold = false;
    std::string link;

    bool operator==(const HtmlRun&) const = default;
};

struct HtmlBlock {
    enum class Kind { paragraph, title, heading, item };

    Kind kind = Kind::paragraph;
    std::vector<HtmlRun> runs;

    bool operator==(const HtmlBlock&) const = default;
};

/// What the host can show of a page: headings, paragraphs, list items, bold text and links, and a
/// picture's "alt" text in its place. Any text can be read; styles and scripts are passed over.
std::vector<HtmlBlock> readHtml(std::string_view html);

}  // namespace desktop
