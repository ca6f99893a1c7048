/*
 * Checks how text is broken into lines for a given width, and how its box lies around the anchor.
 */
#include "engine/display/Text.hpp"
#include "support/EngineTest.hpp"

namespace engine {
namespace {

using TextTest = support::EngineTest;

TEST_F(TextTest, BreaksLinesAtBlanksAndCutsOnlyOverlongWords) {
    // Measured from the font, so exactly "mmm mmm" fits. A blank is narrower than an "m", which is
    // why eight of them are cut after six.
    const double width = make<Text>("mmm mmm", 16)->width();
    // Blanks at a break are dropped, "\r\n" is one break, and a newline at the end opens an empty
    // last line. Empty text still has one line, so its height is never zero.
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"", {U""}},
        {"mmm mmm", {U"mmm mmm"}},
        {"mmm mmm   mm mmmmm", {U"mmm mmm", U"mm", U"mmmmm"}},
        {"mmmmmmmm", {U"mmmmmm", U"mm"}},
        {"é\r\n\nb\n", {U"é", U"", U"b", U""}},
        {"a\xFF", {U"a\uFFFD"}},
        {"a\xE2\x82", {U"a\uFFFD"}},
    };
    for (const auto& [source, expected] : cases) {
        const auto text = make<Text>(Text::Params{.text = source, .width = width});
        std::vector<std::u32string> lines;
        for (const TextLine& line : text->lines()) {
            lines.push_back(line.characters);
        }
        EXPECT_EQ(lines, expected) << source;
        EXPECT_DOUBLE_EQ(text->height(), text->lineHeight() * expected.size());
    }
}

TEST_F(TextTest, AnAnchoredTextGrowsAwayFromItsAnchor) {
    const auto text = make<Text>("1", 20);
    text->setAnchorX(1);
    const double narrow = text->width();
    text->setText("1000");
    EXPECT_GT(text->width(), 2 * narrow);
    // With the anchor at the right edge, that edge stays at 0 and longer text grows to the left.
    EXPECT_NEAR(text->contentBounds().xMax, 0, 1e-9);
}

}  // namespace
}  // namespace engine
