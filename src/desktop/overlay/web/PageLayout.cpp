/*
 * Lays HTML blocks out as text objects in a column of a given width. layOutPage() walks through
 * the blocks, keeps the bottom reached so far and makes a BlockSetter for each. The setter moves a
 * pen through the block's runs, breaks lines between words, and adds texts, underlines and tap
 * areas to the page. y grows downwards, and kTallestPage ends the work on long input.
 */
#include "desktop/overlay/web/PageLayout.hpp"

namespace desktop {
namespace {

constexpr double kMargin = 16;
constexpr double kLineSpacing = 1.4;
constexpr Color kLinkColor = Color::hex(0x0B6FC2);

/// A page ends here, however much a server sends.
constexpr double kTallestPage = 20000;

// spaceAbove is counted from the bottom of the block before. An indent other than 0 also gives the
// block a bullet.
struct BlockStyle {
    double fontSize;
    bool bold;
    Color color;
    double spaceAbove;
    double indent = 0;
};

BlockStyle styleOf(HtmlBlock::Kind kind) {
    switch (kind) {
        case HtmlBlock::Kind::title: return {22, true, look::kNavy, 16};
        case HtmlBlock::Kind::heading: return {16, true, look::kNavy, 16};
        case HtmlBlock::Kind::item: return {13, false, look::kInk, 5, 16};
        case HtmlBlock::Kind::paragraph: break;
    }
    return {13, false, look::kInk, 8};
}

/// Sets one block. Each line's share of a run becomes one text object.
class BlockSetter {
public:
    // left() reads style_, so style_ must stay declared before pen_. For an item the text starts
    // at 16 + 16 = 32 and the bullet's centre is at 23, halfway down the first line.
    BlockSetter(Group& page, const BlockStyle& style, const LinkHandler& onLink, double top,
                double pageWidth)
        : page_(page),
          style_(style),
          onLink_(onLink),
          right_(pageWidth - kMargin),
          pen_{left(), top} {
        if (style.indent == 0) return;
        page.add<Circle>(left() - 9, top + lineHeight() / 2, 2.2)->setFillColor(look::kCoral);
    }

    // Gathers words in piece while they fit, and puts them as one text when the line or the run
    // ends. The pen stays behind the last word, so the next run goes on in the same line.
    void set(const HtmlRun& run) {
        std::string piece;
        for (std::string_view rest = run.text; !rest.empty() && pen_.y < kTallestPage;) {
            if (rest.front() == '\n') {
                put(std::exchange(piece, {}), run);
                newLine();
                rest.remove_prefix(1);
                continue;
            }
            // The search starts at 1, so a word keeps the blank before it: "one two" splits into
            // "one" and " two".
            std::string_view word = rest.substr(0, rest.find_first_of(" \n", 1));
            rest.remove_prefix(word.size());
            // A word at the start of a line is accepted at any width; breaking before it would
            // only leave an empty line.
            const bool lineIsEmpty = piece.empty() && pen_.x == left();
            if (!lineIsEmpty && pen_.x + widthOf(piece + std::string(word), run) > right_) {
                put(std::exchange(piece, {}), run);
                newLine();
                // The blank at which a line breaks is dropped, or the new line would look
                // indented.
                if (word.front() == ' ') word.remove_prefix(1);
            }
            piece += word;
        }
        put(piece, run);
    }

    // A line counts once something stands on it. One line of size 13 from 16 ends at 16 + 18.2 =
    // 34.2, with or without a line break after it.
    double bottom() const { return pen_.y + (pen_.x > left() ? lineHeight() : 0); }

private:
    double left() const { return kMargin + style_.indent; }
    double lineHeight() const { return style_.fontSize * kLineSpacing; }
    // Links are bold as well. Measuring and drawing both ask here, so that the widths agree with
    // what is shown.
    bool isBold(const HtmlRun& run) const { return style_.bold || run.bold || !run.link.empty(); }
    void newLine() { pen_ = {left(), pen_.y + lineHeight()}; }

    double widthOf(const std::string& text, const HtmlRun& run) const {
        // The font's widths are per unit of font size, hence the multiplication.
        const auto font = require<SystemFonts>().get(isBold(run));
        return font->widthOf(breakIntoLines(text, *font, 1, 0).front().characters) *
               style_.fontSize;
    }

    void put(const std::string& piece, const HtmlRun& run) {
        if (piece.empty()) return;
        // Only a word that is longer than a line can be too wide: it is cut into lines of its own.
        const double fullWidth = widthOf(piece, run);
        const double width = std::min(fullWidth, right_ - pen_.x);
        // A width is passed only for text that must be cut; otherwise it is 0.
        const auto text = page_.add<Text>(Text::Params{.text = piece,
                                                       .x = pen_.x,
                                                       .width = width < fullWidth ? width : 0,
                                                       .fontSize = style_.fontSize,
                                                       .bold = isBold(run)});
        text->setAnchor(0, 0);
        // Centres the text's own line in the taller line of the layout.
        text->setY(pen_.y + (lineHeight() - text->lineHeight()) / 2);
        text->setFillColor(run.link.empty() ? style_.color : kLinkColor);
        if (!run.link.empty()) addLink(*text->boundsInParent(), run.link);
        // A cut word moves the pen down by its extra lines and right to the margin, so the next
        // word starts a new line.
        pen_ += {width, text->height() - text->lineHeight()};
    }

    // Draws the underline as a strip 1 high and lays an invisible, slightly larger area over the
    // text for taps. A link that spans several lines gets both for each piece.
    void addLink(const Bounds& box, const std::string& link) {
        constexpr double kReach = 5;
        page_.add<Rect>(Bounds{box.xMin, box.yMax - 1, box.xMax, box.yMax})
            ->setFillColor(kLinkColor);
        const auto target = page_.add<Rect>(look::grown(box, kReach));
        target->setVisible(false);
        target->setHitTestable(true);
        // The handler copies the link and the callback, because it outlives the setter and the
        // caller's argument.
        target->tap.add([onLink = onLink_, link](const TapEvent&) {
            onLink(link);
            return true;
        });
    }

    Group& page_;
    BlockStyle style_;
    const LinkHandler& onLink_;
    double right_;
    Vec2 pen_;
};

}  // namespace

double layOutPage(const std::vector<HtmlBlock>& blocks, double width, Group& page,
                  const LinkHandler& onLink) {
    double bottom = 0;
    for (const HtmlBlock& block : blocks) {
        if (bottom >= kTallestPage) break;
        const BlockStyle style = styleOf(block.kind);
        // The first block starts at the margin even if its own space is smaller: a paragraph gets
        // max(0 + 8, 16) = 16. After a bottom of 34.2 the next paragraph starts at 42.2.
        BlockSetter setter(page, style, onLink, std::max(bottom + style.spaceAbove, kMargin),
                           width);
        for (const HtmlRun& run : block.runs) {
            setter.set(run);
        }
        bottom = setter.bottom();
    }
    return bottom + kMargin;
}

}  // namespace desktop
