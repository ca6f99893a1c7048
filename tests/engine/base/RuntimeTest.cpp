/*
 * Checks the lifetime of modules: require builds one on first use, and the runtime destroys them
 * in the reverse order of need.
 */
#include <gmock/gmock.h>

#include "engine/base/Runtime.hpp"

namespace engine {
namespace {

struct Log {
    explicit Log(std::string& text) : text(text) {}
    std::string& text;
};

struct Upper;

struct Lower {
    // Writes "too early" if Upper can still be found, so the log shows a wrong order of
    // destruction.
    ~Lower() { findModule<Log>()->text += findModule<Upper>() ? "too early" : "lower"; }
};

struct Upper {
    ~Upper() { findModule<Log>()->text += "upper "; }
    // Requiring Lower while Upper is being built is what makes Lower outlive it.
    Lower& lower = require<Lower>();
};

struct NeedsItself {
    NeedsItself() { require<NeedsItself>(); }
};

TEST(RuntimeTest, AModuleIsBuiltOnceALaunchAndOutlivesThoseThatNeedIt) {
    // The second round shows that nothing stays behind from the first runtime.
    for (int launch = 0; launch < 2; ++launch) {
        std::string log;
        {
            Runtime runtime;
            runtime.provide<Log>(log);
            EXPECT_EQ(&require<Upper>().lower, &require<Lower>());
        }
        EXPECT_EQ(log, "upper lower");
        EXPECT_EQ(findModule<Log>(), nullptr);
    }
}

TEST(RuntimeTest, MisuseIsRefused) {
    Runtime runtime;
    std::string log;
    // One runtime is already alive here, and a second beside it is refused.
    EXPECT_THROW(Runtime(), std::logic_error);
    EXPECT_THAT(require<Log>, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Log")));
    EXPECT_THROW(require<NeedsItself>(), std::logic_error);
    runtime.provide<Log>(log);
    EXPECT_THROW(runtime.provide<Log>(log), std::logic_error);
}

}  // namespace
}  // namespace engine
