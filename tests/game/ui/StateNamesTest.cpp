/*
 * Checks the table that maps each look to a name, mostly at compile time: the static assertions
 * try one complete table and four faulty ones, and the test reads the names back.
 */
#include <gtest/gtest.h>

#include "game/ui/StateNames.hpp"

namespace game {
namespace {

// The last enumerator only marks the end of the looks and may not be given a name.
enum class Look { forSale, bought, locked, count };
using Names = StateNames<Look>;

// A table that fails this check does not compile.
static_assert(Names::namesEachLookOnce(
    {{Look::locked, "locked"}, {Look::forSale, "active"}, {Look::bought, "bought"}}));
// The locked look has no name.
static_assert(!Names::namesEachLookOnce({{Look::forSale, "active"}, {Look::bought, "bought"}}));
// One look is named twice and another not at all.
static_assert(!Names::namesEachLookOnce(
    {{Look::forSale, "active"}, {Look::bought, "bought"}, {Look::bought, "owned"}}));
// A null pointer does not count as a name.
static_assert(!Names::namesEachLookOnce(
    {{Look::forSale, "active"}, {Look::bought, "bought"}, {Look::locked, nullptr}}));
// All three looks are named, but the end marker is too.
static_assert(!Names::namesEachLookOnce({{Look::forSale, "active"},
                                         {Look::bought, "bought"},
                                         {Look::locked, "locked"},
                                         {Look::count, "none"}}));

TEST(StateNamesTest, EachLookHasTheNameItWasGivenInAnyOrder) {
    constexpr Names kNames{
        {Look::locked, "locked"}, {Look::forSale, "active"}, {Look::bought, "bought"}};
    EXPECT_STREQ(kNames[Look::forSale], "active");
    EXPECT_STREQ(kNames[Look::bought], "bought");
    EXPECT_STREQ(kNames[Look::locked], "locked");
}

}  // namespace
}  // namespace game
