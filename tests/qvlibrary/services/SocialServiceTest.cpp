/*
 * Tests how the social service keeps the profile, friends, inbound requests and pictures in
 * qvfbservice.json from one launch to the next. The service is started on every launch, so
 * relaunch() stands for a new run that reads the saved table. Apart from the test of damaged
 * tables, each test begins with logIn(), acts through fbService() and plays the network's answers;
 * saved() then reads the file itself, past the service's own copy. A reply goes to the request in
 * progress and lets the next one be sent.
 */
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/services/social/QVFBService.hpp"
#include "support/SocialTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialServiceTest : public support::SocialTest {
protected:
    // The listener is added before the service starts, so that a login announced early is not
    // missed. Clearing the list makes it cover the current launch alone.
    void onLaunch() override {
        SocialTest::onLaunch();
        loggedIn.clear();
        sharedBus().add(kFacebookLoggedIn, [this](const Json& value, const std::string&) {
            loggedIn.push_back(value == true);
        });
        fbService().start();
    }

    // The order matters: the grant ends the login, after which the service asks for the profile
    // that the reply provides. The calls are taken away here so that a test sees only its own.
    void logIn() {
        fbService().connect();
        network->grant({"public_profile", "user_friends"});
        network->reply(R"({"id":"sample-player"})");
        network->takeCalls();
    }

    static std::string saved(const char* key) {
        return toJsonText(QVAsyncData::peekDataFile(key, "qvfbservice.json"));
    }

    std::vector<bool> loggedIn;
};

TEST_F(SocialServiceTest, TheProfileIsKeptUntilALogoutAndTheLoginIsRenewedAtStart) {
    logIn();
    EXPECT_THAT(loggedIn, ElementsAre(true));
    relaunch();
    EXPECT_EQ(fbService().asyncData().getLocalData("userInfo"), (Json{{"id", "sample-player"}}));

    // The saved profile made the service log in again at start. When the profile then cannot be
    // fetched, the service logs out and clears it, and the next start asks for nothing.
    network->grant({"public_profile"});
    network->refuse();
    EXPECT_THAT(network->takeCalls(), ElementsAre("login public_profile", "GET me", "logout"));
    EXPECT_THAT(loggedIn, ElementsAre(true, false));
    EXPECT_EQ(saved("userInfo"), "null");
    network->endSession();
    relaunch();
    EXPECT_THAT(network->takeCalls(), IsEmpty());
}

TEST_F(SocialServiceTest, ASavedValueOfTheWrongKindDamagesTheTableAndIsLeftOutAlone) {
    const Json profile = {{"id", "sample-player"}};
    const Json picture = {
        {"filename", "p.png"}, {"directory", "TemporaryDirectory"}, {"width", 40}, {"height", 40}};
    // For the friends list false is valid, being what a failed fetch leaves, while true is not.
    // Requests must be a list of objects, and a picture needs more than its file name.
    const std::tuple<const char*, Json, bool> cases[] = {
        {"friendsList", false, false},
        {"friendsList", Json::array({{{"id", "7"}}}), false},
        {"pictures", {{"7", picture}}, false},
        {"friendsList", true, true},
        {"friendsList", Json::object(), true},
        {"inboundRequests", Json::array({"request"}), true},
        {"inboundRequests", Json::object(), true},
        {"pictures", {{"7", {{"filename", "p.png"}}}}, true},
        {"pictures", Json::array({picture}), true},
    };
    for (const auto& [key, value, damaged] : cases) {
        const Json table = {{"userInfo", profile}, {key, value}};
        require<QVTableToDisk>().write(table, "qvfbservice.json");
        relaunch();
        const QVAsyncData& data = fbService().asyncData();
        EXPECT_EQ(data.getLocalData("userInfo"), profile) << table;
        // A damaged value reads as null beside an intact profile, and the whole table is kept
        // aside as it was.
        EXPECT_EQ(data.getLocalData(key), damaged ? Json() : value) << table;
        EXPECT_EQ(takeKeptAside("qvfbservice.json"), damaged ? std::optional(table) : std::nullopt)
            << table;
        EXPECT_EQ(takeFaults(), faultsOfReading("QVAsyncData", "qvfbservice.json", damaged))
            << table;
    }
    require<QVTableToDisk>().write({{"userInfo", "sample-player"}}, "qvfbservice.json");
    relaunch();
    EXPECT_EQ(fbService().asyncData().getLocalData("userInfo"), Json());
    EXPECT_EQ(takeFaults(), faultsOfReading("QVAsyncData", "qvfbservice.json", true));
}

TEST_F(SocialServiceTest, OnlyAFailedLoginOfItsOwnLogsOut) {
    logIn();
    // The photo asks for this login, not the service, so cancelling it sends no logout. The failed
    // login from connect() below does.
    facebook().postPhotoToUserAlbum({});
    network->send(FBResponseEvent::session(FBResponseEvent::Phase::loginCancelled));
    EXPECT_THAT(network->takeCalls(), ElementsAre("login public_profile,publish_actions"));

    fbService().connect();
    network->endSession(FBResponseEvent::Phase::loginFailed);
    EXPECT_THAT(network->takeCalls(), ElementsAre("login public_profile", "logout"));
    EXPECT_THAT(loggedIn, ElementsAre(true, false, false, false));
}

TEST_F(SocialServiceTest, DuplicateAndEmptyRequestsAreDeleted) {
    logIn();
    fbService().fetchInboundRequests(/*filterDuplicatedRequests=*/true);
    // Requests 1 and 2 have one sender and equal data once parsed, whatever the key order, so 2
    // goes as a duplicate. 3 stays because its sender differs, 4 has no data and goes, 5 stays
    // although its data is not JSON, and 6 is no object and is left out.
    network->reply(page(R"({"id":"1","from":{"id":"a"},"data":"{\"x\":1,\"y\":2}"},
                           {"id":"2","from":{"id":"a"},"data":"{\"y\":2, \"x\":1}"},
                           {"id":"3","from":{"id":"b"},"data":"{\"x\":1,\"y\":2}"},
                           {"id":"4","from":{"id":"b"}}, {"id":"5","data":"?"}, 6)"));
    network->reply("true");
    network->reply("true");
    EXPECT_THAT(network->takeCalls(), ElementsAre("GET me/apprequests", "POST 2", "POST 4"));

    // An answer without entries leaves the stored list alone: after 3 is deleted by id, 1 and 5
    // are still there for the deletion of all.
    fbService().fetchInboundRequests();
    network->reply(page(""));
    fbService().deleteRequest({{"id", "3"}});
    fbService().deleteAllInboundRequests();
    for (int deletion = 0; deletion < 3; ++deletion)
        network->reply("true");
    EXPECT_THAT(network->takeCalls(),
                ElementsAre("GET me/apprequests", "POST 3", "POST 1", "POST 5"));
    EXPECT_EQ(saved("inboundRequests"), "[]");
}

TEST_F(SocialServiceTest, DeletingARequestThatIsNotStoredStillSavesAndPostsTheList) {
    logIn();
    fbService().fetchInboundRequests();
    network->reply(page(R"({"id":"1","from":{"id":"a"},"data":"{}"})"));
    std::vector<std::string> posted;
    // Listening begins after the fetch, so the post counted below comes from the deletion.
    const Connection listening = sharedBus().listen(
        QVAsyncData::DataSignal{"kFacebookService", "inboundRequests"},
        [&](const Json& value, const std::string&) { posted.push_back(toJsonText(value)); });
    fbService().deleteRequest({{"id", "9"}});
    EXPECT_EQ(posted.size(), 1U);
    EXPECT_EQ(saved("inboundRequests"), posted.at(0));
    EXPECT_THAT(network->takeCalls(), ElementsAre("GET me/apprequests", "POST 9"));
}

TEST_F(SocialServiceTest, AnswerOfOnlyEmptyRequestsLeavesNoneStored) {
    logIn();
    fbService().fetchInboundRequests();
    network->reply(page(R"({"id":"1","from":{"id":"a"},"data":"{}"})"));
    // Unlike an answer without entries, one whose entries are all empty replaces the stored list,
    // so request 1 leaves it without a POST of its own.
    fbService().fetchInboundRequests();
    network->reply(page(R"({"id":"2","from":{"id":"a"}})"));
    network->reply("true");
    EXPECT_THAT(network->takeCalls(),
                ElementsAre("GET me/apprequests", "GET me/apprequests", "POST 2"));
    EXPECT_EQ(saved("inboundRequests"), "[]");
}

TEST_F(SocialServiceTest, FriendsAreStoredEvenWhenThereAreNone) {
    logIn();
    fbService().fetchUserFriendsList();
    network->reply(page(""));
    EXPECT_EQ(saved("friendsList"), "[]");
    EXPECT_EQ(log->takeEvents().back().parameters, (Json{{"qv_number_of_friends", 0}}));
    // A failed fetch is saved as false, which keeps it distinct from a player with no friends.
    fbService().fetchUserFriendsList();
    network->refuse();
    EXPECT_EQ(saved("friendsList"), "false");
}

TEST_F(SocialServiceTest, APictureIsFetchedOnceARunAndForgottenWithItsFile) {
    logIn();
    int posts = 0;
    sharedBus().add(Signal<>{"kFacebookService", "pictures"}, [&] { ++posts; });
    // No user is named, so the picture is stored under the logged-in player's id.
    fbService().fetchPicture({});
    step(3);
    EXPECT_EQ(saved("pictures"), R"({"sample-player":{"directory":"TemporaryDirectory",)"
                                 R"("filename":"sample-portrait.png","height":40,"width":40}})");
    takeUrls();
    // Another width brings no new download in the same run, but the pictures are posted again, the
    // second of the two posts.
    fbService().fetchPicture({.width = 90});
    step(3);
    EXPECT_THAT(takeUrls(), IsEmpty());
    EXPECT_EQ(posts, 2);

    require<Files>().remove("sample-portrait.png", Directory::temporary);
    // Broadcasting drops the entry because its file is gone.
    fbService().broadcastCurrentState();
    EXPECT_EQ(saved("pictures"), "{}");
}

TEST_F(SocialServiceTest, AnAnswerAfterTheStopLeavesTheSavedTableAlone) {
    logIn();
    fbService().fetchUserFriendsList();
    fbService().stop();
    // The answer arrives after the service has stopped, and the table must still hold the profile
    // from logIn().
    network->reply(page(""));
    EXPECT_EQ(saved("userInfo"), R"({"id":"sample-player"})");
}

}  // namespace
}  // namespace qv
