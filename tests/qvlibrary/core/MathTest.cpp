#include "qvlibrary/core/math/Bits.hpp"
#include "qvlibrary/core/math/Draws.hpp"
#include "qvlibrary/core/math/QVMath.hpp"
#include "qvlibrary/core/math/QVNormalizer.hpp"
#include "qvlibrary/core/math/QVProgressionsModule.hpp"
#include "qvlibrary/core/math/Shapes.hpp"
#include "support/EngineTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MathTest : public support::EngineTest {};

TEST_F(MathTest, EdgesBelongToTrianglesAndRectsButNotToCircles) {
    const auto inTriangle = [](Vec2 point) {
        return pPointInTriangle(point, {0, 0}, {7, 0}, {0, 7});
    };
    EXPECT_TRUE(inTriangle({7, 0}) && inTriangle({3, 4}) && inTriangle({1, 1}));
    EXPECT_FALSE(inTriangle({4, 4}) || inTriangle({-0.1, 1}));
    EXPECT_FALSE(pPointInTriangle({1, 1}, {0, 0}, {1, 1}, {2, 2}));
    EXPECT_TRUE(pPointInRect({1, 9}, {0, 0}, {10, 0}, {10, 10}, {0, 10}));
    EXPECT_FALSE(pPointInCircle({3, 4}, {}, 5));
}

TEST_F(MathTest, DistancesGoToTheNearestEdgeAndTurnsAreClockwise) {
    const Bounds rect{0, 0, 10, 4};
    EXPECT_DOUBLE_EQ(distanceToRect(rect.center(), rect), 2);
    EXPECT_DOUBLE_EQ(distanceToRect({10, 1}, rect), 0);
    EXPECT_DOUBLE_EQ(distanceToRect({13, 8}, rect), 5);
    EXPECT_NEAR(rotateVector({1, 0}, 90 * kDegreesToRadians).y, 1, 1e-12);
}

TEST_F(MathTest, DrawsFollowTheirWeightsAndTheSeed) {
    std::map<char, int> drawn;
    for (int i = 0; i < 1000; ++i) {
        ++drawn[*drawNumberFromDistribution<char>({{0, 'a'}, {1, 'b'}, {3, 'c'}})];
    }
    EXPECT_EQ(drawn['a'], 0);
    EXPECT_NEAR(drawn['c'], 750, 50);
    EXPECT_FALSE(drawNumberFromDistribution<char>({{0, 'a'}}));

    setRandomSeed();
    const double first = normalRandom(10, 20);
    setRandomSeed(25130);  // The launch's 1780315200000 ms backwards, cut to ten digits.
    EXPECT_EQ(normalRandom(10, 20), first);
    EXPECT_NEAR(first, 15, 3);
}

TEST_F(MathTest, BitsCountFromOne) {
    EXPECT_EQ(bitMask({true, false, true}), 5);
    EXPECT_EQ(setBit(5, 2, true), 7);
    EXPECT_EQ(xorBit(7, 1, true), 6);
    EXPECT_EQ(xandBit(6, 1, false), 7);
    EXPECT_EQ(andBit(7, 1, false), 6);
    EXPECT_EQ(andBit(4, 1, true), 4);
    EXPECT_EQ(orBit(4, 1, true), 5);
    EXPECT_EQ(orBit(5, 1, false), 5);
    EXPECT_THAT(bitRange(5, 3), ElementsAre(Pair(1, true), Pair(2, false), Pair(3, true)));
    EXPECT_THROW(bitRange(5, 3, 1), AssertionError);
}

TEST_F(MathTest, ValuesAreRoundedToTheirLadders) {
    const double cases[][3] = {
        {0.5, 0, 1}, {21, 20, 25}, {25, 25, 25}, {999, 900, 1000}, {5000, 1000, 1000}};
    for (const auto& [value, floor, ceiling] : cases) {
        EXPECT_EQ(QVNormalizer::normalizeFloor(value), floor);
        EXPECT_EQ(QVNormalizer::normalizeCeil(value), ceiling);
    }
    require<QVScoreConfig>().scale = 10;
    EXPECT_EQ(QVScoreNormalizer::normalize(215), 250);

    const std::pair<int, const char*> counts[] = {
        {0, "0"}, {19, "19"}, {20, "20+"}, {99, "50+"}, {150, "100+"}};
    for (const auto& [count, text] : counts) {
        EXPECT_EQ(QVScoreNormalizer::normalizePlayCount(count), text);
    }
}

TEST_F(MathTest, ProgressionsAndPrimes) {
    const auto listed = QVProgressionsModule::tableProgression({10, 20, 30});
    EXPECT_THAT((std::vector{listed(2), listed(7), listed(0)}), ElementsAre(20, 30, 30));
    EXPECT_EQ(QVProgressionsModule::factorial()(5), 120);
    EXPECT_THAT((std::vector{QVMath::nextPrime(0), QVMath::nextPrime(13), QVMath::nextPrime(112)}),
                ElementsAre(2, 17, 113));
    EXPECT_EQ(QVMath::minElement(std::vector{12000.0, -3.0, 7.0}), -3);
    EXPECT_EQ(QVMath::minElement(std::vector{12000.0}), 10000);
    EXPECT_EQ(QVMath::minElement({}), 10000);
}

}  // namespace
}  // namespace qv
