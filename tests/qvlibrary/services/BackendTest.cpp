/*
 * Checks QVParse from startup to proxies, mostly by comparing recorded calls or callback results
 * with exact lists, so order and repetition count as much as content. The startup and
 * missing-plugin tests get the service through `require` after filling in QVParseConfig. The
 * paging, callback and proxy tests call static helpers on in-memory objects and need no started
 * service.
 */
#include "ServicesTest.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/services/backend/QVParse.hpp"

namespace qv {
namespace {

struct Record : CloudObject {
    Json get(const std::string& key) const override { return field(values, key); }
    void set(const std::string& key, const Json& value) override { values[key] = value; }

    Json values;
};

/// So many results, of which those from `failsAt` on cannot be fetched.
struct Results : CloudQuery {
    Results(int total, int failsAt) : total(total), failsAt(failsAt) {}

    void limit(int count) override { pageSize = count; }
    void skip(int count) override { offsets.push_back(count); }
    void find(BackendCallbacks<CloudObjects> callbacks) override {
        // Reads the latest offset, so `skip` must have been called before `find`; with no offset
        // recorded, `back()` would be undefined.
        if (offsets.back() >= failsAt) return callbacks.error({ErrorCodes::Timeout});
        // The page holds what is left, up to the limit: with 250 results and a limit of 100,
        // offset 200 yields 50. Only the number of entries matters here.
        callbacks.success(CloudObjects(std::min(pageSize, total - offsets.back())));
    }

    int total;
    int failsAt;
    int pageSize = 0;
    std::vector<int> offsets;
};

using BackendTest = ServicesTest;

TEST_F(BackendTest, StartsThePluginInOrderAndKeepsTheIosTokenOnTheInstallation) {
    relaunchOn("iPhone OS");
    // The service refuses to start while the configuration is unset, so each later block fills it
    // in before requiring QVParse.
    EXPECT_THROW(require<QVParse>(), AssertionError);
    require<QVParseConfig>() = {1, "app", "key", true, true};
    require<QVParse>().registerPush();
    step();
    EXPECT_THAT(takeCallsOf("backend"),
                ElementsAre("enableLocalDatastore", "init", "enableAutomaticUser",
                            "saveInstallation", "setDeviceToken", "saveInstallation"));

    relaunchOn("Android");
    // Only the version is set after this relaunch, and the datastore and automatic user calls drop
    // out of the expected list.
    require<QVParseConfig>().userVersion = 1;
    require<QVParse>().registerPush();
    EXPECT_THAT(takeCallsOf("backend"),
                ElementsAre("init", "saveInstallation", R"(subscribe {"channel":""})"));
}

TEST_F(BackendTest, WithoutThePluginItStartsAndEveryRequestFailsAfterHalfASecond) {
    removePlugin(BackendPlugin::kName);
    require<QVParseConfig>().userVersion = 1;
    const auto& backend = require<QVParse>();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("installation")));

    int failures = 0;
    const auto fail = [&](const BackendError&) { ++failures; };
    backend->run("bonus", {.error = fail});
    // No error callback is given, so this failure must pass silently; that is why three requests
    // add up to two failures.
    backend->run("unheard", {});
    backend.FacebookUtils().logIn({.callbacks = {.error = fail}});
    // Stops short of the half second to show that failures are delayed; the next wait brings the
    // total to 550 ms.
    wait(450ms);
    EXPECT_EQ(failures, 0);
    wait(100ms);
    EXPECT_EQ(failures, 2);
}

TEST_F(BackendTest, FindsAllPagesOrOnlyTheError) {
    // A full page cannot show that it is the last, so 200 results need a third request at offset
    // 200, which returns nothing. In the failing case the first 100 results are dropped and only
    // the error is heard.
    const struct {
        int total, failsAt, outcome;
        std::vector<int> offsets;
    } cases[] = {{250, 999, 250, {0, 100, 200}},
                 {200, 999, 200, {0, 100, 200}},
                 {250, 100, ErrorCodes::Timeout, {0, 100}}};
    for (const auto& [total, failsAt, outcome, offsets] : cases) {
        const auto query = std::make_shared<Results>(total, failsAt);
        std::vector<int> heard;
        QVParse::findAll(
            {.query = query,
             .callbacks = {[&](const CloudObjects& all) { heard.push_back(std::ssize(all)); },
                           [&](const BackendError& error) { heard.push_back(*error.code); }}});
        EXPECT_THAT(heard, ElementsAre(outcome));
        EXPECT_EQ(query->offsets, offsets);
    }
}

TEST_F(BackendTest, CombinedCallbacksRunInOrderWhicheverAreSet) {
    using Callbacks = BackendCallbacks<int>;
    std::vector<int> heard;
    const Callbacks plain{.success = [&](int value) { heard.push_back(value); }};
    const Callbacks negated{.success = [&](int value) { heard.push_back(-value); }};
    QVParse::combineCallbacks(plain, negated).success(1);
    QVParse::combineCallbacks({}, plain).success(2);
    // Neither side has an error callback, so the combined one must still be callable and add
    // nothing to `heard`.
    QVParse::combineCallbacks({}, plain).error({});
    EXPECT_THAT(heard, ElementsAre(1, -1, 2));
}

TEST_F(BackendTest, ProxiesReadAndWriteTheirObjects) {
    const auto player = std::make_shared<Record>();
    const auto table = QVParse::createTableProxy({{"me", player}});
    (*table.find("me"))["score"] = 12;
    // The score was written through the table's proxy and is read through a separate one, so both
    // must work on the same record.
    EXPECT_EQ(*QVParse::createProxy(player)["score"], 12);
    EXPECT_EQ(table.find("you"), nullptr);
}

}  // namespace
}  // namespace qv
