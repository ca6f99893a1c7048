/*
 * Looks up modules by name and checks which one answers, how often it is built and which failures
 * are reported. A factory that throws makes load() return an empty pointer and leave a message
 * among the faults, while oldRequire() throws, so a failure inside one factory surfaces in the
 * load that ran it. Mere absence is reported only when something else needed the module.
 */
#include "qvlibrary/core/ModulePath.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class QVRequireTest : public support::LibraryTest {
protected:
    QVRequire resolver;
};

TEST_F(QVRequireTest, ResolvesMappedVersionedAndPlainNames) {
    require<QVRequireConfig>().paths = {{"widget", "lib.widget"}, {"bird", "Tweet-v1"}};
    for (const std::string path : {"widget", "lib.widget", "a.Tweet", "a.Tweet-v1", "a.Home-sheet",
                                   "qvlibrary.old.Tweet-v1", "my-folder.Plain"}) {
        resolver.defineValue(path, path);
    }
    // A module's value is its own name, so the right column tells which one was found. A mapping
    // wins over a module of the same name, and a "-v1" name goes to the old library even though
    // "a.Tweet-v1" exists. The endings "-v2" and "-" are dropped to find a plain module, which is
    // how "widget-v2" reaches "widget" without the mapping.
    const std::map<std::string, std::string> cases{
        {"widget", "lib.widget"},
        {"widget-v2", "widget"},
        {"bird", "qvlibrary.old.Tweet-v1"},
        {"a.Tweet-v1", "qvlibrary.old.Tweet-v1"},
        {"a.Tweet-v2", "a.Tweet"},
        {"a.Tweet-", "a.Tweet"},
        {"a.Home-sheet", "a.Home-sheet"},
        {"my-folder.Plain", "my-folder.Plain"},
        {"missing", "nothing"},
        {"", "nothing"},
    };
    for (const auto& [asked, expected] : cases) {
        const auto module = resolver.load<std::string>(asked);
        EXPECT_EQ(module ? *module : "nothing", expected) << asked;
    }
    EXPECT_FALSE(resolver.load<int>("a.Tweet"));
    // Without the mapping there is no module called "bird".
    EXPECT_THROW(resolver.oldRequire<std::string>("bird"), ModuleNotFound);
}

TEST_F(QVRequireTest, BuildsAModuleOnceUntilItIsForgotten) {
    int builds = 0;
    resolver.define<int>("counter", [&] { return std::make_shared<int>(++builds); });
    EXPECT_EQ(*resolver.load<int>("counter"), 1);
    const auto held = resolver.optionalRequire<int>("counter");
    resolver.unrequire("counter");
    // load() still gives the same object as before, while the line below builds a second one.
    EXPECT_EQ(resolver.load<int>("counter"), held);
    EXPECT_EQ(*resolver.optionalRequire<int>("counter"), 2);
}

TEST_F(QVRequireTest, ReportsEveryFailedAttemptAndNamesTheFirstFailureOfALoop) {
    int attempts = 0;
    resolver.define<int>("bad", [&] {
        if (++attempts == 1) throw std::runtime_error("file not found");
        // A second run asks for the module being built, which would recurse without end if the
        // resolver allowed it.
        return resolver.oldRequire<int>("bad");
    });
    EXPECT_FALSE(resolver.load<int>("bad"));
    EXPECT_FALSE(resolver.load<int>("bad"));
    const std::string prefix = "QVRequire: require for 'bad' failed with message: ";
    EXPECT_THAT(takeFaults(), ElementsAre(prefix + "file not found",
                                          prefix + "(loop or previous error) file not found"));
}

TEST_F(QVRequireTest, OnlyTheAbsenceOfTheModuleAskedForIsSilent) {
    resolver.define<int>("needy", [&] { return resolver.oldRequire<int>("needed"); });
    EXPECT_FALSE(resolver.load<int>("absent"));
    EXPECT_FALSE(resolver.attempt("step", [] { throw ModuleNotFound("step"); }));
    EXPECT_THAT(takeFaults(), testing::IsEmpty());

    resolver.defineValue("Tool", 1);
    resolver.define<int>("qvlibrary.old.Tool-v1",
                         []() -> std::shared_ptr<int> { throw std::runtime_error("old"); });
    // The old module fails, which is reported, and the search goes on to "Tool".
    EXPECT_EQ(*resolver.load<int>("Tool-v1"), 1);
    EXPECT_FALSE(resolver.load<int>("needy"));
    EXPECT_FALSE(resolver.attempt("step", [&] { resolver.oldRequire<int>("deep"); }));
    const std::string prefix = "QVRequire: require for ";
    EXPECT_THAT(takeFaults(),
                ElementsAre(prefix + "'qvlibrary.old.Tool-v1' failed with message: old",
                            prefix + "'needy' failed with message: module 'needed' not found",
                            prefix + "'step' failed with message: module 'deep' not found"));
}

TEST(StringSplitTest, DropsAnEmptyPieceOnlyAtTheEnds) {
    EXPECT_THAT(stringSplit(".a..b.", "."), ElementsAre("a", "", "b"));
    EXPECT_THAT(stringSplit("a, b", ", "), ElementsAre("a", "b"));
    // An empty separator leaves the text in one piece instead of cutting it between letters.
    EXPECT_THAT(stringSplit("ab", ""), ElementsAre("ab"));
}

}  // namespace
}  // namespace qv
