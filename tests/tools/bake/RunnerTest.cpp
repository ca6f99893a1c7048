/*
 * Checks when the runner bakes, takes from its cache, removes or refuses, using plain copy jobs as
 * the simplest work. Each test changes sources, output or options between runs and reads the
 * counts in the report; a file that is already up to date counts as neither baked nor cached.
 */
#include <gmock/gmock.h>

#include "BakeTest.hpp"
#include "bake/core/CopyJobs.hpp"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RunnerTest : public BakeTest {
protected:
    RunReport copyAll() const { return run(copyJobs(sources)); }
};

TEST_F(RunnerTest, BakesOnlyWhatChangedInContentOrInCode) {
    write("a.txt", "one");
    write("deep/b.txt", "two");
    EXPECT_EQ(copyAll().baked, 2);

    // Writing the same text again changes the file's time but not its content, so nothing is to be
    // done.
    write("a.txt", "one");
    const RunReport untouched = copyAll();
    EXPECT_EQ(untouched.baked + untouched.fromCache, 0);

    write("deep/b.txt", "TWO");
    EXPECT_EQ(copyAll().baked, 1);
    EXPECT_EQ(baked("deep/b.txt"), "TWO");

    options.version = "newer";
    EXPECT_EQ(copyAll().baked, 2);
}

TEST_F(RunnerTest, RestoresLostFilesAndRemovesStaleOnes) {
    write("kept.txt", "1");
    write("dropped.txt", "2");
    copyAll();

    // The source of this one is unchanged, so its result comes back from the cache without a bake.
    std::filesystem::remove(options.output / "kept.txt");
    std::filesystem::remove(sources / "dropped.txt");
    EXPECT_EQ(copyAll().fromCache, 1);
    EXPECT_EQ(baked("kept.txt"), "1");
    EXPECT_FALSE(isBaked("dropped.txt"));
}

TEST_F(RunnerTest, AnotherCheckoutIsServedFromTheCache) {
    write("a.txt", "one");
    copyAll();

    // Sources and output move but the cache stays, so its entries must not depend on where a
    // checkout lies.
    sources = folder.path() / "elsewhere";
    options.output = folder.path() / "other resources";
    write("a.txt", "one");
    EXPECT_EQ(copyAll().fromCache, 1);
    EXPECT_EQ(baked("a.txt"), "one");
}

TEST_F(RunnerTest, FailuresLeaveNothingAndAreReportedOnEveryRun) {
    write("a.txt", "one");
    const std::vector<Job> jobs{
        {.name = "tune",
         .run =
             [](const Output& output) {
                 output.write("half.ogg", "...");
                 throw std::runtime_error("out of key");
             }},
        copyJob(sources / "a.txt", "a.txt"),
        {.name = "rival", .run = [](const Output& output) { output.write("a.txt", "mine"); }},
    };
    // The second round shows that a failure is not remembered as done. The errors follow the order
    // of the jobs, though two threads run them.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(run(jobs).errors, ElementsAre("tune: out of key", HasSubstr("written by")));
        EXPECT_FALSE(isBaked("half.ogg"));
    }
    // Without its rival the copy succeeds, so the clash has left no lasting mark on a.txt.
    EXPECT_TRUE(run({jobs[1]}).errors.empty());
    EXPECT_EQ(baked("a.txt"), "one");
}

}  // namespace
}  // namespace bake
