/*
 * Plays both old versions of the social client against a fake network, whose replies the tests
 * give by hand. Calls are queued and sent one after another, so each reply belongs to the request
 * at the front and releases the next one; the order of the replies is therefore part of each test.
 * The second version reads the permissions after a login, while the first goes straight on to its
 * queue. Requests show up in takeCalls() and callbacks in takeAnswers(), and both empty their list
 * when read. Scores and achievements of the first version go out over HTTP instead, so they are
 * checked by their addresses or by a local server.
 */
#include "engine/base/AppSettings.hpp"
#include "engine/net/Http.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/old/LegacyServices.hpp"
#include "qvlibrary/old/QVFBV1.hpp"
#include "qvlibrary/old/QVFBV2.hpp"
#include "qvlibrary/services/social/QVFBConfig.hpp"
#include "support/Serving.hpp"
#include "support/SocialTest.hpp"

namespace qv::old {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LegacySocialTest : public support::SocialTest {
protected:
    void onLaunch() override {
        SocialTest::onLaunch();
        defineLegacyServices();
    }

    static QVFBV1& v1() { return *require<QVRequire>().load<QVFBV1>("QVFB-v1"); }
    static QVFBV2& v2() { return *require<QVRequire>().load<QVFBV2>("QVFB-v2"); }

    /// Answers a login of the second version, and the read of the permissions that follows it.
    void grant(
        std::string_view flags = R"("user_friends":1,"publish_actions":1,"publish_stream":1)") {
        network->grant({});
        // Doubled braces come out single, so flags of "email":1 make an entry with basic_info and
        // email both set to 1.
        network->reply(page(fmt::format(R"({{"basic_info":1,{}}})", flags)));
    }

    void logInToV2() {
        // Any request would do: it makes the client log in first. The reply after grant() is for
        // this request, and the calls are then cleared so that tests start with an empty list.
        v2().getPlatformInfo();
        grant();
        network->reply("{}");
        network->takeCalls();
    }

    // No permissions are read here, so granting the login is all the network has to do.
    void logInToV1() {
        v1().login();
        network->grant({});
        network->takeCalls();
    }
};

TEST_F(LegacySocialTest, V2LogsInWithTheLeastBeforeItLogsInAsAsked) {
    v2().login({{"email"}}, event("login"));
    // Two logins mean two rounds of grant(), first for the basic permission and then for the
    // email. The callback waits for the second and gets the permissions of that last read.
    grant();
    grant(R"("email":1)");
    EXPECT_THAT(network->takeCalls(), ElementsAre("login basic_info", "GET me/permissions",
                                                  "login email", "GET me/permissions"));
    EXPECT_THAT(takeAnswers(), ElementsAre(R"(login [{"basic_info":1,"email":1}])"));
    EXPECT_TRUE(v2().isLoggedIn() && v2().didLogin());

    v2().postToWall({.callback = event("post")});
    // The grant lacks publish_stream, so the client asks for it once more, and only the cancelled
    // second attempt makes the post fail. The analytics hit is counted all the same.
    grant(R"("email":1)");
    network->endSession(FBResponseEvent::Phase::loginCancelled);
    EXPECT_THAT(network->takeCalls(),
                ElementsAre("login basic_info,publish_stream", "GET me/permissions",
                            "login basic_info,publish_stream"));
    EXPECT_THAT(takeAnswers(), ElementsAre("post failed"));
    EXPECT_THAT(log->takeHits(), ElementsAre("QV-Social|Facebook|Post to Wall"));

    // Logged out, even a logout logs in first; a request without an id needs no login at all.
    v2().deleteRequest({.callback = data("nothing")});
    v2().logout(event("logout"));
    grant();
    // The login made for the logout has been granted by now, and this ends the session that the
    // logout itself asked to close.
    network->endSession();
    EXPECT_THAT(network->takeCalls(),
                ElementsAre("login basic_info", "GET me/permissions", "logout"));
    EXPECT_THAT(takeAnswers(), ElementsAre("nothing null", testing::StartsWith("logout")));
    EXPECT_FALSE(v2().isLoggedIn() || v2().didLogin());
}

TEST_F(LegacySocialTest, V2RunsPushedRequestsFirstAndOutlivesSilenceAndErrors) {
    logInToV2();
    v2().getUserInfo({.userId = "silent", .callback = data("silent")});
    v2().getUserInfo({.userId = "oldest"});
    v2().getPermissions({.userId = "a", .queuePush = true});
    // Pushed requests go to the front, so the later "b" is sent before "a", and both before
    // "oldest". None overtakes "silent", which is already under way.
    v2().getPermissions({.userId = "b", .queuePush = true});
    v2().showDialog({.callback = event("posted")});
    v2().showMessageDialog({.callback = event("cancelled")});
    // Nothing answers the first request; after this long the client gives it up as failed and
    // moves on, or the queue would stand still for good.
    wait(301s);
    // Answers "b", then "a", then "oldest". A refusal and a text that is not JSON each end just
    // their own request.
    network->refuse();
    network->reply("{}");
    network->reply("not JSON");
    // A closed dialog counts as posted when its address carries a post_id, and as cancelled when
    // it does not.
    network->closeDialog("fbconnect://success?post_id=1");
    network->closeDialog("fbconnect://success");

    EXPECT_THAT(network->takeCalls(),
                ElementsAre("silent", "GET b/permissions", "GET a/permissions", "oldest",
                            "dialog feed", "dialog send"));
    EXPECT_THAT(takeAnswers(), ElementsAre("silent failed", "posted nil", "cancelled failed"));
    EXPECT_THAT(takeFaults(), ElementsAre("FB-Error: no"));
}

TEST_F(LegacySocialTest, V2PutsTheTokenIntoItsPaths) {
    logInToV2();
    v2().getUserFriendsWithApp({.callback = [&](const FBFriends& all) { data("all")(all.list); }});
    // The friend with id 2 is not marked as installed and is dropped, while the entries of both
    // pages are joined before the callback runs. The address of the next page is used as it came,
    // without another token.
    network->reply(page(R"({"installed":true},{"id":2})", "v1.0/me/friends?after=a"));
    network->reply(page(R"({"id":3,"installed":true})"));
    v2().getUserFriends({});
    v2().setScore({.score = 12});
    v2().deleteScore({});
    v2().deleteRequest({.request = {{"id", "9"}}});
    // Three replies are enough for four requests: each one releases the next, so the last is sent
    // and recorded though nobody answers it.
    for (int request = 0; request < 3; ++request)
        network->reply("true");

    EXPECT_THAT(takeAnswers(),
                ElementsAre(R"(all [{"installed":true},{"id":3,"installed":true}])"));
    EXPECT_THAT(network->takeCalls(),
                ElementsAre("GET me/friends?fields=installed,name&access_token=T0KEN&",
                            "GET v1.0/me/friends?after=a&", "GET me/friends?access_token=T0KEN&",
                            "POST me/scores?score=12&access_token=T0KEN&",
                            "POST me/scores?method=delete&access_token=T0KEN&",
                            "POST 9?method=delete&access_token=T0KEN&"));
}

TEST_F(LegacySocialTest, V2AsksOneSizeForEveryUserAndForgetsMeAtALogout) {
    const std::string picture =
        R"({"data":{"url":"https://graph.trimtide.invalid/sample-portrait.png"}})";
    const FBPictureRequest size{.width = 40, .height = 40};
    logInToV2();
    v2().getUserListPictures({*parseJson(R"([{"id":"me"},{"id":"7"}])"), size});
    // One picture is answered per user, with a few steps between for the next request to go out.
    for (int user = 0; user < 2; ++user) {
        network->reply(picture);
        step(4);
    }
    // This user and size were fetched for the list, so no third call appears below. The addresses
    // ask for 80 by 80, twice the size given.
    v2().getPicture({.requestParams = size});
    const std::string query = "/picture?redirect=false&width=80&height=80&";
    EXPECT_THAT(network->takeCalls(), ElementsAre("GET me" + query, "GET 7" + query));

    v2().logout();
    network->endSession();
    v2().getPermissions({.callback = data("permissions")});
    v2().getPicture({.requestParams = size});
    v2().setScore({.callback = event("score")});
    // All three requests wait behind the login that the first of them began, so no callback may
    // have run yet.
    EXPECT_THAT(takeAnswers(), IsEmpty());
    grant();
    // The same picture is fetched again, since the logout forgot what was kept for "me".
    EXPECT_THAT(network->takeCalls(), Contains("GET me" + query));
}

TEST_F(LegacySocialTest, V1QueuesBehindItsLoginAndDropsWhatWaitsWhenThatFails) {
    // Its login fails below, and the callback is never called: "dropped" is absent from the
    // answers at the end.
    v1().getUserInfo(event("dropped"));
    network->endSession(FBResponseEvent::Phase::loginFailed);
    network->takeCalls();

    v1().getUserFriendsWithApp(event("friends"));
    v1().likeObject("5", event("like"));
    network->grant({});
    // The address of the next page holds the token itself, which makes it the case where the
    // console could show it.
    network->reply(page(R"({"installed":true},{})", "me/friends?access_token=T0KEN"));
    network->reply(page(R"({"id":3,"installed":true})"));
    network->reply("true");
    EXPECT_THAT(network->takeCalls(), ElementsAre(HasSubstr("login basic_info,publish_stream"),
                                                  "me/friends?fields=name,installed",
                                                  "me/friends?access_token=T0KEN", "POST 5/likes"));
    EXPECT_THAT(
        takeAnswers(),
        ElementsAre(R"(friends [{"installed":true},{"id":3,"installed":true}])", "like {}"));
    EXPECT_THAT(console, Not(Contains(HasSubstr("T0KEN"))));
}

TEST_F(LegacySocialTest, V1DoesNotAnswerAFailedPostWithTheAnswerBefore) {
    logInToV1();
    v1().postToWall({{"message", "first"}});
    network->reply(R"({"id":"1"})");
    v1().postToWall({{"message", "second"}});
    v1().getUserInfo(event("queued"));
    // A single refusal settles both: the second post gets an error alert rather than the success
    // of the first, and the waiting request is told that it failed.
    network->refuse();

    ASSERT_EQ(native->alerts.open.size(), 2U);
    EXPECT_EQ(native->alerts.open[0].message, "Message posted!");
    EXPECT_EQ(native->alerts.open[1].title, "FB-Error");
    EXPECT_THAT(takeAnswers(), ElementsAre("queued failed"));
}

TEST_F(LegacySocialTest, V1PostsScoresForWhoeverIsLoggedIn) {
    require<QVFBConfig>().appToken = "APP|SECRET";
    logInToV1();
    // Empties the record, leaving just the addresses of scores and achievements to compare.
    takeUrls();
    v1().setScore(5);
    // A score needs the id of the player, so the client asks for it first and posts to "11" once
    // it is known.
    network->reply(R"({"id":"11"})");
    v1().getUserInfo({}, "friend");
    // The id of a friend must not replace that of the player, so the achievement still goes to
    // "11". The logout does clear it, and the next score asks again and gets "33".
    network->reply(R"({"id":"22"})");
    // Starts empty, which keeps "not answered yet" apart from an answer of false.
    std::optional<bool> completed;
    v1().completeAchievement("https://a.example/?x=1&y", [&](bool done) { completed = done; });
    step();
    EXPECT_EQ(completed, false) << "the graph API answered 404";

    v1().logout();
    network->endSession();
    v1().setScore(6);
    network->grant({});
    network->reply(R"({"id":"33"})");
    const std::string host = "https://graph.trimtide.invalid/";
    EXPECT_THAT(takeUrls(), ElementsAre(host + "11/scores?score=5&access_token=***",
                                        host + "11/achievements?achievement=https%3A%2F%2Fa.example"
                                               "%2F%3Fx%3D1%26y&access_token=***",
                                        host + "33/scores?score=6&access_token=***"));
}

TEST_F(LegacySocialTest, V1TellsAnAchievementAlreadyEarnedFromOneRefused) {
    // The graph API answers by the achievement's address.
    httplib::Server graph;
    graph.set_keep_alive_max_count(1);  // So that it can stop without waiting for the client.
    graph.Post("/11/achievements",
               [](const httplib::Request& request, httplib::Response& response) {
                   const std::string achievement = request.get_param_value("achievement");
                   // The error codes come with status 200, so the client has to look into the
                   // body. Code 3501 counts as done, code 100 does not, and neither does a 404
                   // with no body at all.
                   response.status = achievement == "lost" ? 404 : 200;
                   if (achievement == "earned") response.body = R"({"error":{"code":3501}})";
                   if (achievement == "refused") response.body = R"({"error":{"code":100}})";
               });
    // Declared after the server it runs, so it is destroyed first.
    const support::Serving serving(graph);
    require<AppSettings>() = AppSettings(Json{{"hosts", {{"socialGraph", serving.url("")}}}});
    require<QVFBConfig>().appToken = "APP|SECRET";
    logInToV1();
    v1().getUserInfo({});
    network->reply(R"({"id":"11"})");

    const std::pair<const char*, bool> cases[] = {
        {"new", true}, {"earned", true}, {"refused", false}, {"lost", false}};
    for (const auto& [achievement, done] : cases) {
        std::optional<bool> completed;
        v1().completeAchievement(achievement, [&](bool given) { completed = given; });
        // The server answers on its own thread in real time, while callbacks need engine steps, so
        // the loop does both until the callback has run.
        while (!completed) {
            step();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(completed, done) << achievement;
    }
}

}  // namespace
}  // namespace qv::old
