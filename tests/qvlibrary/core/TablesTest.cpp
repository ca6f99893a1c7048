/*
 * Checks helpers for JSON tables and lists, then a read-only view, a table whose values are worked
 * out on first use, and a cache with a limit. Where results are compared as JSON text, the
 * expected text has to give object keys in sorted order.
 */
#include <numeric>

#include "qvlibrary/core/tables/QVCache.hpp"
#include "qvlibrary/core/tables/QVLazyTable.hpp"
#include "qvlibrary/core/tables/QVTable.hpp"
#include "qvlibrary/core/tables/QVTableProxy.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class TablesTest : public support::LibraryTest {};

Json json(std::string_view text) {
    return parseJson(text).value();
}

TEST_F(TablesTest, DefaultsFillGapsAndMergingOverwrites) {
    // Filling keeps what main has, false included, and merging lets other win; both go down into
    // nested objects. Lists are matched by position, so [9] merged over [1,2] gives [9,2]. An
    // empty list gives way to an object even when filling, a list with an element does not.
    const struct {
        const char *main, *other, *filled, *merged;
    } cases[] = {
        {"null", R"({"a":1})", R"({"a":1})", R"({"a":1})"},
        {R"({"a":false})", R"({"a":true})", R"({"a":false})", R"({"a":true})"},
        {R"({"s":{"x":1,"z":0}})", R"({"s":{"x":2,"y":3}})", R"({"s":{"x":1,"y":3,"z":0}})",
         R"({"s":{"x":2,"y":3,"z":0}})"},
        {R"({"a":{"x":1}})", R"({"a":5})", R"({"a":{"x":1}})", R"({"a":5})"},
        {R"({"a":[1,2]})", R"({"a":[9]})", R"({"a":[1,2]})", R"({"a":[9,2]})"},
        {R"({"a":[]})", R"({"a":{"x":1}})", R"({"a":{"x":1}})", R"({"a":{"x":1}})"},
        {R"({"a":[1]})", R"({"a":{"x":1}})", R"({"a":[1]})", R"({"a":{"x":1}})"},
    };
    for (const auto& [main, other, filled, merged] : cases) {
        Json first = json(main);
        // Copied before the first call, so that filling cannot affect the merge.
        Json second = first;
        EXPECT_EQ(toJsonText(table::insertDefaultKeys(first, json(other))), filled);
        EXPECT_EQ(toJsonText(table::merge(second, json(other))), merged);
    }
}

TEST_F(TablesTest, CompareSwapsRolesOneLevelDownAndFalseEqualsFalse) {
    // The first table must have what the second has, but one level down the roles are swapped: the
    // third case goes on to compare {x, y} with {x}, which holds just as the first case does.
    // Equality fails there because y is on one side only.
    const struct {
        const char *a, *b;
        bool holds, equal;
    } cases[] = {
        {R"({"a":1,"b":2})", R"({"a":1})", true, false},
        {R"({"a":1})", R"({"a":1,"b":2})", false, false},
        {R"({"k":{"x":1}})", R"({"k":{"x":1,"y":2}})", true, false},
        {R"({"a":{"b":false}})", R"({"a":{"b":false}})", true, true},
        {R"({})", R"({"a":false})", false, false},
        {R"({"n":1})", R"({"n":"1"})", false, false},
    };
    for (const auto& [a, b, holds, equal] : cases) {
        EXPECT_EQ(table::compare(json(a), json(b)), holds) << a << b;
        EXPECT_EQ(table::equals(json(a), json(b)), equal) << a << b;
    }
}

TEST_F(TablesTest, ListsAreShuffledSortedAndUnited) {
    std::vector<int> sorted(200);
    std::iota(sorted.begin(), sorted.end(), 0);
    auto list = sorted;
    table::shuffle(list);
    // Only one of 200! orders is the sorted one, so a chance match can be left out of account.
    EXPECT_NE(list, sorted);
    table::quicksort(list);
    EXPECT_EQ(list, sorted);

    list = {3, 2, 1};
    // Both bounds count from 0 and are included; with the end left out, nothing would move.
    table::quicksort(list, 1, 2);
    EXPECT_THAT(list, ElementsAre(3, 1, 2));
    table::quicksort(list, std::greater<>());
    table::unionArray(list, {2, 4, 4});
    EXPECT_THAT(list, ElementsAre(3, 2, 1, 4));
}

TEST_F(TablesTest, AReadOnlyViewShowsItsSourceAndIgnoresWrites) {
    config.debug = true;
    relaunch();
    const Json source = json("[1, null, {\"b\": 3}]");
    auto view = QVTableProxy::newReadOnly(source);
    view.set("c", 1);
    EXPECT_EQ(console.back(),
              "WARNING : QVTableProxy : trying to modify a read-only table at key\tc\t.");
    EXPECT_EQ(toJsonText(generalTableCopy(view)), toJsonText(source));
    // Steps over the null at index 1, which the index walk below does visit.
    EXPECT_EQ(generalNext(view, TableKey(0U)), TableKey(2U));

    int visited = 0;
    generalIndexPairs(view, [&](const auto&...) { ++visited; });
    EXPECT_EQ(visited, 3);
    EXPECT_TRUE(QVTableProxy(source).get(0U).is_null());
}

TEST_F(TablesTest, ALazyTableEvaluatesOnceAndTracksItsLength) {
    using Thunk = QVLazyTable::Thunk;
    QVLazyTable lazy;
    int calls = 0;
    const Thunk inner{[&] { return Json(++calls); }};
    // NOLINTNEXTLINE(performance-no-automatic-move): a copy each time, of a thunk held outside
    lazy.defer("x", Thunk{[&] { return inner; }});
    // Nothing has been evaluated yet. Reading x runs the outer thunk, then the thunk it returns,
    // and keeps the resulting 1.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(toJsonText(generalTableCopy(lazy)), R"({"x":1})");
    EXPECT_EQ(asInt(lazy.get("x")), 1);

    for (std::size_t index = 0; index < 3; ++index) {
        lazy.set(index, true);
    }
    lazy.set(2U, nullptr);
    lazy.set(0U, nullptr);
    // Only index 1 is left, and the length is one past the highest index in use, so the gap at 0
    // does not shorten it.
    EXPECT_EQ(generalLen(lazy), 2);
    lazy.defer(9U, inner);
    EXPECT_EQ(generalLen(lazy), 10);
}

TEST_F(TablesTest, ACacheIsFirstInFirstOutAndRefusesWhenFull) {
    QVCache<char> caches;
    auto& cache = caches.addCacheForId("two", 2);
    for (const char object : {'A', 'B', 'C', 'A'}) {
        // The second A is accepted although the cache is full, because A is already held. It is
        // not stored twice: once A is taken out, the clean-up finds just B and, in the other
        // cache, Z.
        EXPECT_EQ(cache.addObjectToCache(object), object != 'C');
    }
    EXPECT_EQ(caches.getObjectFromCacheId("two"), 'A');

    caches.addObjectToCacheId("z", 'Z');
    std::string cleaned;
    caches.cleanupAllCaches([&](char object) { cleaned += object; });
    EXPECT_EQ(cleaned, "BZ");
    EXPECT_FALSE(cache.getObjectFromCache());
}

}  // namespace
}  // namespace qv
