/*
 * Plays both ends of the social request queue: a test queues calls on facebook(), then takes the
 * service's part by making the fake network grant, refuse, reply, close a dialog or end a session.
 * Callbacks built with event() and data() add labelled texts to one list, so takeAnswers() shows
 * both the outcomes and their order, while takeCalls() shows what was really sent. Both lists are
 * emptied when read, so a check covers what happened since the one before. Against the fake
 * network requests go out one at a time, so a reply belongs to the request then in progress.
 */
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "support/SocialTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Phase = FBResponseEvent::Phase;

// The placeholders are filled in when the post is made: the score comes from the values given
// here, the device and store names from the platform the test sets up.
const FBFeedPost kPost{.name = "Game",
                       .caption = "For %{device_name}",
                       .description = "%{score} on %{store_name}",
                       .descriptionOptions = {.values = {{"score", 120}}}};

class SocialQueueTest : public support::SocialTest {
protected:
    // Puts a token in the fake network, so that requests find a session and need no login first.
    // Tests call it again after a relaunch or an ended session, and pass a shorter list to make a
    // request ask for what is missing.
    void haveSession(FBPermissions granted = {"public_profile", "user_friends",
                                              "publish_actions"}) {
        network->token = {.grantedPermissions = std::move(granted)};
    }

    // Tells two kinds of failure apart: a list whose permission was denied reads "refused failed",
    // one that broke on the way reads "friends failed".
    auto friends() {
        return [this](const FBFriends& answer) {
            data(answer.refused ? "refused" : "friends")(answer.list);
        };
    }
};

// The photo needs publish_actions, which the first grant lacks, so a second login asks for it.
// That grant lacks it too, yet the photo is sent rather than asked for again, and the network's
// refusal then fails it. The score waits behind it all the while.
TEST_F(SocialQueueTest, ARequestLogsInAsksOnceForItsPermissionsAndKeepsItsPlace) {
    EXPECT_FALSE(QVFB::didLogin());
    facebook().postPhotoToUserAlbum({.callback = event("photo")});
    facebook().getScore({.callback = data("score")});
    network->grant({"public_profile"});
    network->grant({"public_profile"});
    EXPECT_TRUE(native->busy.shown());
    network->refuse();
    EXPECT_FALSE(native->busy.shown());
    network->reply(page("7"));

    EXPECT_THAT(network->takeCalls(),
                ElementsAre("login public_profile", "login public_profile,publish_actions",
                            "POST me/photos", "GET me/scores"));
    EXPECT_THAT(takeAnswers(), ElementsAre("photo failed", "score [7]"));
    EXPECT_THAT(log->takeHits(), IsEmpty());
    // The login must be remembered beyond the run: no new login happens after this relaunch.
    relaunch();
    EXPECT_TRUE(QVFB::didLogin());
}

TEST_F(SocialQueueTest, ALoginThatGivesNoSessionFailsWhatWaits) {
    facebook().getUserInfo({.callback = data("first")});
    facebook().getUserInfo({.callback = data("second")});
    facebook().getUserInfo({.callback = data("third")});
    network->endSession(Phase::loginCancelled);
    // Requests held up by a login fail from the last to the first, unlike those dropped by a
    // logout, which fail in the order they were queued.
    EXPECT_THAT(takeAnswers(), ElementsAre("third failed", "second failed", "first failed"));

    // A login event is not enough by itself: with no token in the network it counts as no session.
    facebook().getUserInfo({.callback = data("tokenless")});
    network->send(FBResponseEvent::session(Phase::login));
    EXPECT_THAT(takeAnswers(), ElementsAre("tokenless failed"));

    relaunch();
    removePlugin(SocialPlugin::kName);
    facebook().getUserInfo({.callback = data("no plug-in")});
    step();
    EXPECT_THAT(takeAnswers(), ElementsAre("no plug-in failed"));
}

// The logout is sent once the current request has its reply. Requests a and b, though queued
// before it, are never sent, and they get their failures before the logout reports its own end.
TEST_F(SocialQueueTest, ALogoutWaitsForTheCurrentRequestAndFailsTheRest) {
    haveSession();
    facebook().getUserInfo({.callback = data("current")});
    facebook().getUserInfo({.callback = data("a")});
    facebook().getUserInfo({.callback = data("b")});
    facebook().logout(event("logout"));
    network->reply("{}");
    network->endSession();
    EXPECT_THAT(takeAnswers(), ElementsAre("current {}", "a failed", "b failed", "logout nil"));
    EXPECT_THAT(network->takeCalls(), ElementsAre("GET me", "logout"));
}

TEST_F(SocialQueueTest, SilenceStrayAnswersAndThrowingCallbacksDoNotStopTheQueue) {
    haveSession();
    facebook().postPhotoToUserAlbum({.callback = event("photo")});
    facebook().getUserInfo({.callback = [](const auto&) { throw std::runtime_error("boom"); }});
    facebook().postToWall({.requestParams = kPost, .callback = event("post")});
    // The time-out lies between 29 and 30.1 seconds: the first wait brings no answer, and 1.1
    // seconds more fail the photo.
    wait(29s);
    EXPECT_THAT(takeAnswers(), IsEmpty());
    wait(1100ms);
    EXPECT_THAT(takeAnswers(), ElementsAre("photo failed"));
    EXPECT_FALSE(native->busy.shown());

    // The request in progress is now getUserInfo, so a dialog's answer does not fit it and is
    // ignored. The reply does fit; its callback throws, which is recorded as a fault while the
    // queue moves on to the wall post.
    network->closeDialog("of another type");
    network->reply("{}");
    wait(40s);
    EXPECT_TRUE(native->busy.shown()) << "a dialog has no time-out";
    network->closeDialog("");
    network->closeDialog("");
    EXPECT_THAT(takeAnswers(), ElementsAre("post nil"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(SocialQueueTest, AListIsReadOverAllItsPagesAndFiltered) {
    haveSession();
    int began = 0;
    int finished = 0;
    const auto onBegin = sharedBus().listen(kQVFBRequestBegan / FB_REQUEST, [&] { ++began; });
    const auto onFinish = sharedBus().listen(kQVFBRequestFinished, [&] { ++finished; });
    facebook().getUserFriends(
        {.fields = {"name", "id"}, .filters = {{"on", true}}, .callback = friends()});
    // Of this page only id 1 passes the filter: id 2 has no "on", and 5 is not an object. The
    // version in front of the next link is dropped, so "v2.5/1/friends" is asked for as
    // "1/friends".
    network->reply(page(R"({"id":1,"on":true},{"id":2},5)", "v2.5/1/friends?after=a"));
    // An empty page that has a next link does not end the list.
    network->reply(page("", "1/friends?after=b"));
    EXPECT_EQ(network->params, (Json{{"fields", "id,name"}}));
    network->reply(page(R"({"id":3,"on":true})"));

    EXPECT_THAT(network->takeCalls(),
                ElementsAre("GET me/friends", "GET 1/friends?after=a&", "GET 1/friends?after=b&"));
    EXPECT_THAT(takeAnswers(), ElementsAre(R"(friends [{"id":1,"on":true},{"id":3,"on":true}])"));
    // Each of the three pages announces a beginning, but the finish is announced once for the
    // whole list.
    EXPECT_EQ(began, 3);
    EXPECT_EQ(finished, 1);

    facebook().getUserFriendsWithoutApp({.callback = friends()});
    // A next link to another host is not followed, and the whole list fails, including the entry
    // already received.
    network->reply(R"({"data":[1],"paging":{"next":"https://elsewhere.example/x"}})");
    EXPECT_THAT(takeAnswers(), ElementsAre("friends failed"));
    EXPECT_THAT(network->takeCalls(), ElementsAre("GET me/invitable_friends"));
}

TEST_F(SocialQueueTest, ARefusedPermissionSendsNothing) {
    haveSession({"public_profile"});
    // With score sync off, the score and the achievement are dropped without a call, and the
    // score's callback is not run. The request without an id is answered with null instead of a
    // failure.
    facebook().setScore({.score = 1, .callback = event("sync is off")});
    facebook().deleteRequest({.request = {{"from", "x"}}, .callback = data("no id")});
    facebook().completeAchievement("https://example.com/first-client");
    EXPECT_THAT(network->takeCalls(), IsEmpty());

    facebook().getUserFriends({.callback = friends()});
    facebook().deleteScore({.callback = event("delete")});
    facebook().setEnableScoreSync(true, [](bool enabled) { EXPECT_FALSE(enabled); });
    // One login for each of the three calls above. A grant that still lacks the permission fails
    // them unsent, in contrast to the photo in the first test.
    for (int login = 0; login < 3; ++login)
        network->grant({"public_profile"});
    EXPECT_THAT(takeAnswers(), ElementsAre("no id null", "refused failed", "delete failed"));
    EXPECT_THAT(network->takeCalls(), testing::Each(testing::StartsWith("login")));

    relaunch();
    haveSession();
    EXPECT_FALSE(facebook().getEnableScoreSync());
    facebook().setEnableScoreSync(true, {});
    // The slash in the user id is escaped, "../7" becoming "..%2F7", so the id cannot change the
    // path of the call.
    facebook().setScore({.userId = "../7", .score = 12});
    EXPECT_THAT(network->takeCalls(), ElementsAre("POST ..%2F7/scores"));
    EXPECT_EQ(network->params, (Json{{"score", 12}}));
    network->reply(R"({"success":true})");
    facebook().completeAchievement("https://example.com/first-client");
    EXPECT_THAT(network->takeCalls(), ElementsAre("POST me/achievements"));
    EXPECT_EQ(network->params, (Json{{"achievement", "https://example.com/first-client"}}));
}

TEST_F(SocialQueueTest, ASocialRecordThatCannotBeReadDamagesTheSettingsAndTakesNoOtherValue) {
    const std::tuple<Json, bool, bool> cases[] = {
        {{{"enabledScoreSync", true}}, true, false},
        {{{"enabledScoreSync", "yes"}}, false, true},
        {Json::array({true}), false, true},
    };
    for (const auto& [stored, chosen, damaged] : cases) {
        // The relaunch comes first, so that the record is in place before facebook() reads it. A
        // flag of the wrong type or an array in place of the record leaves the sync off, while the
        // neighbouring value 4 stays readable.
        relaunch();
        require<QVSettings>().get() = {{"kQVFBData", stored}, {"other", 4}};
        EXPECT_EQ(facebook().getEnableScoreSync(), chosen) << stored;
        EXPECT_EQ(require<QVSettings>().readInt("other", 0), 4) << stored;
        EXPECT_EQ(takeFaults(), faultsOfReading("QVSettingsFile", "QVSettingsFile.json", damaged))
            << stored;
    }
}

TEST_F(SocialQueueTest, AWallPostIsLocalisedAndCountsOnlyWhenItIsMade) {
    store = {.amazon = true};
    relaunch();
    haveSession();
    EXPECT_THROW(facebook().postToWall({.requestParams = {.name = "Game"}}), std::logic_error);
    // An empty id, the text "(null)" and a message about cancelling all count as no post made,
    // although two of them begin with "success".
    for (const char* cancelled :
         {"fbconnect://success?PostID=", "fbconnect://success?PostID=(null)",
          "The dialog was cancelled by user"}) {
        facebook().postToWall({.requestParams = kPost, .callback = event("post")});
        network->closeDialog(cancelled);
        EXPECT_THAT(takeAnswers(), ElementsAre("post failed")) << cancelled;
    }
    EXPECT_THAT(log->takeHits(), IsEmpty());
    EXPECT_EQ(network->params, (Json{{"name", "Game"},
                                     {"caption", "For Kindle Fire"},
                                     {"description", "120 on the Amazon Appstore"}}));

    // The hit and the event do not depend on a callback: this post has none and is still counted.
    facebook().postToWall({.requestParams = kPost});
    network->closeDialog("fbconnect://success?PostID=5");
    EXPECT_THAT(log->takeHits(), ElementsAre("QV-Social|Facebook|QV-Post to Wall"));
    EXPECT_EQ(log->takeEvents().back().name, "qv_fb_post_to_wall");
}

TEST_F(SocialQueueTest, TheInviteDialogsAnswerIsParsed) {
    haveSession();
    // An error code means failure even behind "success". In the second text the empty error_code
    // is passed over for 17. The third has no code, so "-" stands in for it and the message is the
    // general one.
    for (const auto& [text, expected] :
         {std::pair{"success?error_code=4201", "4201 User cancelled the Dialog flow"},
          {"error_code=&error_code=17&x", "17 See error code"},
          {"what?", "- Unknown error"},
          {"success?request=1", ""}}) {
        // Starts as a text that no case expects, so a callback that never runs fails the check.
        std::string told = "no answer";
        facebook().showInviteFriendsWithoutAppDialog({.callback = [&](const FBResponseEvent& e) {
            told = e.isError ? e.error->code.value_or("-") + " " + e.error->message : "";
        }});
        network->closeDialog(text);
        EXPECT_EQ(told, expected);
    }
    EXPECT_EQ(network->params["filters"], "app_non_users");
}

TEST_F(SocialQueueTest, WhatIsKeptForMeGoesWithTheSession) {
    haveSession();
    // The reply answers the permissions request. In a round served from what is kept, it finds no
    // request waiting and is ignored.
    const auto ask = [&] {
        facebook().getPermissions({.callback = event("permissions")});
        facebook().getPicture({.requestParams = {.width = 40, .height = 40}});
        network->reply(page("1"));
        step(3);
    };
    // A picture is looked up at twice the size asked for, 40 becoming 80.
    const std::string lookUp =
        "https://graph.trimtide.invalid/v2.5/me/picture?redirect=false&width=80&height=80&";
    takeUrls();
    ask();
    ask();
    EXPECT_THAT(takeAnswers(), testing::SizeIs(2));
    EXPECT_THAT(network->takeCalls(), ElementsAre("GET me/permissions"));
    EXPECT_THAT(takeUrls(), ElementsAre(lookUp, testing::EndsWith("sample-portrait.png")));

    facebook().logout();
    network->endSession();
    haveSession();
    ask();
    EXPECT_THAT(network->takeCalls(), ElementsAre("logout", "GET me/permissions"));
    // The lookup is made again after the logout, but the image itself is not downloaded a second
    // time.
    EXPECT_THAT(takeUrls(), ElementsAre(lookUp));
}

TEST_F(SocialQueueTest, APictureIsSavedUnderAPlainNameThatIsNotTheGamesOwn) {
    require<QVFBConfig>().sharePicture.source.filename = "SharedPicture.png";
    std::string name;
    // The lookup reads name by reference, so a fetch gets the address set just before it.
    FBPictures pictures([&](const std::string&, FBDataCallback answer) {
        answer(std::make_optional(Json{{"url", "https://graph.trimtide.invalid/" + name}}));
    });
    const auto fetch = [&] {
        // Starts as a value that tells a missing answer from the nullopt of a refusal. The
        // callback writes to this local, so it has to run before the function returns, within the
        // two steps below.
        std::optional<FBPictureFile> file = FBPictureFile{"no answer"};
        pictures.getPicture(
            {.invalidateCache = true, .callback = [&](auto given) { file = given; }});
        step(2);
        return file;
    };
    takeUrls();
    // The name is taken from the end of the address, unescaped and without its query, before it is
    // judged: "a/.." ends in "..", "..%2Fdata.db" hides a slash, and the last one differs from the
    // game's own picture only in case. None of them reaches a download.
    for (const char* refused : {"", "a/..", "..%2Fdata.db", "a\\b", "sharedpicture.PNG?x=1"}) {
        name = refused;
        EXPECT_EQ(fetch(), std::nullopt) << refused;
    }
    EXPECT_THAT(takeUrls(), IsEmpty());
    name = "missing.png";
    EXPECT_EQ(fetch(), std::nullopt);
    name = "sample-portrait.png?size=2";
    EXPECT_EQ(fetch(), FBPictureFile{"sample-portrait.png"});
    EXPECT_TRUE(require<Files>().exists("sample-portrait.png", Directory::temporary));

    pictures.getPicture({.callback = [](auto) { throw std::runtime_error("lost picture"); }});
    step(2);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("lost picture")));
}

TEST_F(SocialQueueTest, AListOfUsersGetsItsPicturesInOrder) {
    std::vector<bool> found;
    facebook().getUserListPictures(
        {.userList = *parseJson(R"([{"id":"sample-friend"},{"id":"nobody"},{},{"id":"me"}])"),
         .callback = [&](const std::vector<FBUserPicture>& all) {
             for (const auto& entry : all)
                 found.push_back(entry.picture.has_value());
         }});
    step(20);
    // A user without a picture or without an id still gets an entry, so the results line up with
    // the list.
    EXPECT_THAT(found, ElementsAre(true, false, false, true));
}

TEST_F(SocialQueueTest, TheMakersPageOpensWhereThePlatformCan) {
    const std::string web = "https://social.trimtide.invalid/quivo";
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Android", {"fb://page/100000000000001"}},
        {"iPhone OS", {"fb://profile/100000000000001"}},
        {"WinPhone", {web}},
        {"Mac OS X", {}}};
    for (const auto& [platformName, tried] : cases) {
        device.platformName = platformName;
        relaunch();
        // On Mac OS X nothing is opened, yet the hit is logged as on the other platforms.
        QVFB::openQuivoFBPage();
        EXPECT_EQ(native->device.openedUrls, tried);
        EXPECT_THAT(log->takeHits(), ElementsAre("QV-Social|Facebook Like"));
    }
}

TEST_F(SocialQueueTest, TheSimulatorAsksWhoToBeAndRemembers) {
    device.simulator = true;
    relaunch();
    const auto choose = [&](int button) {
        native->alerts.press(button);
        wait(600ms);
    };
    facebook().getUserInfo({.callback = data("me")});
    choose(1);
    EXPECT_THAT(takeAnswers(), ElementsAre("me failed"));
    facebook().getUserInfo({.callback = data("me")});
    choose(3);
    EXPECT_THAT(takeAnswers(), ElementsAre(HasSubstr("Fake Facebook User #2")));

    relaunch();
    // The user chosen before the relaunch is remembered, so the first alert open is the post's
    // dialog and not the question. The simulated requests do not wait for one another: the friends
    // are asked for first and answer last.
    facebook().getUserFriends({.filters = {{"last_name", "Friend"}}, .callback = friends()});
    facebook().getScore({.callback = data("score")});
    facebook().postToWall({.requestParams = kPost, .callback = event("post")});
    wait(90ms);
    EXPECT_THAT(takeAnswers(), IsEmpty());
    wait(1s);
    EXPECT_EQ(native->alerts.open.at(0).title, "For iPhone, iPad and Android");
    choose(1);
    EXPECT_THAT(
        takeAnswers(),
        ElementsAre("score failed", "post nil",
                    testing::MatchesRegex("friends.*fake-1111111111[^2]*2.*fake-3333333333.*")));
}

}  // namespace
}  // namespace qv
