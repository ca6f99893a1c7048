#pragma once

#include "engine/display/Stage.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/text/QVBitmapText.hpp"
#include "support/LibraryTest.hpp"
#include "support/Looking.hpp"
#include "support/Pictures.hpp"

namespace qv {

using namespace support;
using testing::Contains, testing::ElementsAre, testing::SizeIs, testing::ThrowsMessage;
using testing::EndsWith, testing::HasSubstr, testing::StartsWith;

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// With the bitmap fonts in place, and a sheet of plain frames of 10 by 10.
class StyleTest : public LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        require<QVBitmapText>().overwriteDisplayNewText();
    }

    static ImageStyle frame(std::string name) {
        return SpriteSheet(makeColorSheet()).frame(std::move(name));
    }

    /// The text with which a build is refused; it must leave nothing behind.
    static std::string refusal(const Action& build) {
        const int before = require<Stage>().numChildren();
        try {
            build();
        } catch (const AssertionError& error) {
            EXPECT_EQ(require<Stage>().numChildren(), before);
            return error.what();
        }
        return "it was built";
    }
};

}  // namespace qv
