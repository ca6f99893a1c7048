/*
 * Colours a small tree twice, first with its text and then without, so the leaf ends up blue while
 * the text keeps the red, and then sets a blend mode.
 */
#include "engine/display/Shapes.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/QVGraphicsUtils.hpp"

namespace qv {
namespace {

using GraphicsUtilsTest = StyleTest;

TEST_F(GraphicsUtilsTest, AColourReachesTheWholeTreeAndABlendModeOnlyTheChildren) {
    const auto tree = make<Group>();
    const auto branch = tree->add<Group>();
    const auto leaf = branch->add<Rect>(0, 0, 5, 5);
    const auto text = branch->put(newText({.style = TextStyle{}, .label = "Hi"}));

    QVGraphicsUtils::setGroupFillColor(*tree, kRed);
    QVGraphicsUtils::setGroupFillColorNoText(*tree, kBlue);
    EXPECT_EQ(leaf->fillColor(), kBlue);
    EXPECT_EQ(text->fillColor(), kRed);

    // The mode reaches direct children and goes no deeper, so the leaf inside the branch stays
    // normal.
    QVGraphicsUtils::setGroupBlendMode(*tree, BlendMode::add);
    EXPECT_EQ(tree->blendMode(), BlendMode::normal);
    EXPECT_EQ(branch->blendMode(), BlendMode::add);
    EXPECT_EQ(leaf->blendMode(), BlendMode::normal);
}

}  // namespace
}  // namespace qv
