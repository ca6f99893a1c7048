/*
 * Takes the old tweet client through its whole OAuth exchange against a server on loopback that
 * recomputes each signature. A login fetches a request token, shows a popup for the player to
 * authorise, and swaps the verifier from the callback for an access token, which is saved in
 * sealed form; a later login tries to restore that one first. The fixture points the client at the
 * server, plays the player's part in popups and alerts, and collects the client's answers in told.
 * Since requests cross real threads, settle() has to follow each action before its result is read.
 */
#include <mutex>

#include "engine/base/AppSettings.hpp"
#include "engine/net/Http.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/old/LegacyServices.hpp"
#include "qvlibrary/old/QVTwitterV1.hpp"
#include "qvlibrary/old/SavedTweetToken.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "support/Serving.hpp"
#include "support/SocialTest.hpp"

namespace qv::old {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Answer = QVTwitterV1::Answer;

constexpr const char* kCallback = "https://game.example/back";
const oauth::Credentials kAccess{"ACCESS", "access-secret"};

/// The API on loopback. It refuses whatever is not signed with the secret of its token.
class TweetServer {
public:
    TweetServer() {
        // The handlers are in place before serving begins, so no request can arrive without one.
        server_.Get(".*", std::bind_front(&TweetServer::serve, this));
        server_.Post(".*", std::bind_front(&TweetServer::serve, this));
        serving_.emplace(server_);
    }

    std::string url(std::string_view path = "") const { return serving_->url(path); }

    void answer(const std::string& path, int status, std::string body) {
        // Tests change replies while the server's threads may be reading them, so both sides take
        // the lock.
        const std::scoped_lock lock(mutex_);
        replies_[path] = {status, std::move(body)};
    }

    /// The last value that came under a name.
    std::string received(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        // A name that never arrived reads as empty, which lets a test show that no verifier was
        // sent.
        return received_[name];
    }

private:
    // Runs on the server's threads. The lock is held for the whole request because the replies,
    // the secrets and the received values are all touched.
    void serve(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        QueryFields fields;
        for (const auto& [name, value] : request.params) {
            received_[name] = value;
            // A signature covers every parameter but itself, so it is noted for the comparison and
            // left out of the fields.
            if (name != "oauth_signature") fields.emplace_back(name, value);
        }
        // The address is rebuilt from the Host header, because the port is not known beforehand.
        // The secret follows from the token sent: REQUEST is checked with request-secret and
        // ACCESS with access-secret. The first request has no token yet and is signed with the
        // app's secret alone.
        const std::string expected =
            oauth::signature(request.method == "GET" ? HttpMethod::get : HttpMethod::post,
                             "http://" + request.get_header_value("Host") + request.path, fields,
                             "app secret", secrets_[request.get_param_value("oauth_token")]);
        std::tie(response.status, response.body) = received_["oauth_signature"] == expected
                                                       ? replies_[request.path]
                                                       : std::pair<int, std::string>(401, "Forged");
    }

    std::mutex mutex_;
    std::map<std::string, std::string> secrets_{{"REQUEST", "request-secret"},
                                                {kAccess.token, kAccess.secret}};
    std::map<std::string, std::pair<int, std::string>> replies_{
        {"/oauth/request_token", {200, "oauth_token=REQUEST&oauth_token_secret=request-secret"}},
        {"/oauth/access_token",
         {200, "oauth_token=ACCESS&oauth_token_secret=access-secret&user_id=7&screen_name=sunny"}},
        {"/1.1/account/verify_credentials.json", {200, R"({"id":7,"screen_name":"restored"})"}},
        {"/1.1/statuses/update.json", {200, R"({"id":1})"}}};
    std::map<std::string, std::string> received_;
    httplib::Server server_;
    // Declared last and so destroyed first, while the server and the maps that the handlers use
    // still exist.
    std::optional<support::Serving> serving_;
};

class LegacyTweetTest : public support::SocialTest {
protected:
    void onLaunch() override {
        SocialTest::onLaunch();
        defineLegacyServices();
        // The server is a member and already listening when the launch asks for its address.
        require<AppSettings>() = AppSettings(Json{{"hosts", {{"tweetApi", server.url()}}}});
        require<QVTwitterConfig>() = {"app", "app secret", kCallback};
    }

    static QVTwitterV1& client() { return *require<QVRequire>().load<QVTwitterV1>("QVTwitter-v1"); }

    QVTwitterV1::Callback keep() {
        return [this](const Answer& given) { told.push_back(given); };
    }

    void settle() {
        // Steps at least once, so that a request which is only about to start is not missed. The
        // pause gives the server's thread time to answer.
        do {
            step();
            std::this_thread::sleep_for(1ms);
        } while (require<Http>().pending() > 0);
    }

    /// Has the popup go to an address, and tells whether it stayed open.
    bool browse(const std::string& url) {
        // The return value says whether the client let the popup stay, and the popup itself must
        // agree.
        const bool stays = native->webViews.send({url});
        EXPECT_EQ(native->webViews.webPopupShown(), stays);
        settle();
        return stays;
    }

    void authorise() { browse(kCallback + std::string("?oauth_token=REQUEST&oauth_verifier=V")); }

    void tweetAndPress(int button) {
        // The text holds an ampersand, a percent sign, spaces and a character outside ASCII, each
        // of which would break the signature or the status if it were encoded wrongly.
        client().tweet("Fit & 100% fun: ☀", keep());
        settle();
        native->alerts.press(button);
        settle();
    }

    TweetServer server;
    std::vector<Answer> told;
};

TEST_F(LegacyTweetTest, ThePlayerAuthorisesOnceAndTheTokenIsNeverInTheClear) {
    client().tweet("Fit & 100% fun: ☀", keep());
    settle();
    EXPECT_EQ(server.received("oauth_callback"), kCallback);
    // With no token saved, the popup opens on the page for the request token just received.
    EXPECT_EQ(native->webViews.page()->url, server.url("/oauth/authenticate?oauth_token=REQUEST"));
    EXPECT_TRUE(browse(server.url("/oauth/authorize")));
    authorise();
    EXPECT_EQ(server.received("oauth_verifier"), "V");
    EXPECT_THAT(native->alerts.open.at(0).message, HasSubstr("posted to sunny's timeline:\nFit"));
    // Button 2 sends the tweet and button 1 refuses it.
    native->alerts.press(2);
    settle();
    EXPECT_EQ(server.received("status"), "Fit & 100% fun: ☀");
    EXPECT_FALSE(native->busy.shown());

    // Neither the token nor its secret may be readable in what is stored, and the journal must not
    // name the token either.
    EXPECT_THAT(toJsonText(*require<QVTableToDisk>().read(SavedTweetToken::kTableName)),
                Not(testing::ContainsRegex("ACCESS|access-secret")));
    for (const auto& entry : require<Journal>().take()) {
        EXPECT_THAT(toJsonText(entry.args), Not(HasSubstr("ACCESS")));
    }

    relaunch();
    tweetAndPress(1);
    // The name comes from the check of the restored credentials, not from a new authorisation,
    // which would have said "sunny".
    EXPECT_EQ(client().getScreenName(), "restored");
    EXPECT_THAT(told, ElementsAre(Answer{}, Answer{true, "User refused Tweet."}));

    client().logout();
    client().login();
    settle();
    // The logout also discards the saved token, so there is nothing to restore and the player is
    // asked again.
    EXPECT_TRUE(native->webViews.webPopupShown());
}

TEST_F(LegacyTweetTest, ASavedTokenThatCannotBeReadIsKeptAsideAndTheTokenIsAskedForAgain) {
    SavedTweetToken::write(kAccess);
    const Json sealed = *require<QVTableToDisk>().read(SavedTweetToken::kTableName);
    struct Case {
        Json stored;
        std::optional<oauth::Credentials> read;
        bool damaged;
    };
    // An empty object means that nothing was saved and is no damage. A number, a text that was
    // never sealed, a sealed text without its first 4 characters and an array around the right
    // object all count as damaged.
    const Case cases[] = {
        {sealed, kAccess, false},
        {Json::object(), std::nullopt, false},
        {{{"sealed", 5}}, std::nullopt, true},
        {{{"sealed", "not sealed"}}, std::nullopt, true},
        {{{"sealed", sealed.at("sealed").get<std::string>().substr(4)}}, std::nullopt, true},
        {Json::array({sealed}), std::nullopt, true},
    };
    for (const Case& each : cases) {
        // Starts each case afresh, so that the token is read from what this case stored.
        relaunch();
        require<QVTableToDisk>().write(each.stored, SavedTweetToken::kTableName);
        EXPECT_EQ(SavedTweetToken::read(), each.read) << each.stored;
        // Damaged content is put aside unchanged and reported as a fault, so it is not lost when a
        // new token is written.
        EXPECT_EQ(takeKeptAside("qvtwitter-token.json"),
                  each.damaged ? std::optional(each.stored) : std::nullopt)
            << each.stored;
        EXPECT_EQ(takeFaults(), faultsOfReading("QVTwitter", "qvtwitter-token.json", each.damaged))
            << each.stored;
    }
}

TEST_F(LegacyTweetTest, OnlyTheCallbackWithTheRequestedTokenAuthorises) {
    const std::string query = "?oauth_token=REQUEST&oauth_verifier=V";
    const std::string cancelled = "User cancelled login.";
    // To count as the callback, an address must match in scheme, host and whole path: finding the
    // callback in a query, ahead of an @ or as the start of a longer path is not enough. The same
    // goes for the server's own pages, where /oauthless is not under /oauth/. The last row is the
    // real callback with a token that was not requested, which gets a message of its own.
    const std::pair<std::string, std::string> cases[] = {
        {"https://game.example/back?denied=REQUEST", cancelled},
        {"https://evil.example/" + query + "&to=" + kCallback, cancelled},
        {"https://game.example/back.evil" + query, cancelled},
        {"https://game.example@evil.example/back" + query, cancelled},
        {"http://game.example/back" + query, cancelled},
        {"http://evil.example/" + server.url("/oauth/x"), cancelled},
        {server.url("/oauthless"), cancelled},
        {"https://game.example/back?oauth_token=OTHER&oauth_verifier=V",
         "The authorised token is not the requested one."}};
    for (const auto& [url, message] : cases) {
        // Skips the saved token, so that each case really opens the popup.
        client().login(keep(), /*skipRestore=*/true);
        settle();
        EXPECT_FALSE(browse(url)) << url;
        EXPECT_THAT(std::exchange(told, {}), ElementsAre(Answer{true, message})) << url;
    }
    EXPECT_EQ(server.received("oauth_verifier"), "");
    // Seven cases pass as a cancelled login without a fault; just the mismatched token is
    // reported.
    EXPECT_EQ(takeFaults().size(), 1U);
}

TEST_F(LegacyTweetTest, AFailedLoginLeavesTheSavedTokenAlone) {
    SavedTweetToken::write(kAccess);
    // Makes the restoring fail, so that each login goes on to the popup and the exchange below.
    server.answer("/1.1/account/verify_credentials.json", 503, "{}");
    // The first reply has a token but no secret, the second no token at all, and the third is
    // complete but comes with a 401. Each has to fail the login.
    for (const auto& [status, body] : {std::pair{200, "oauth_token=NEW&user_id=7"},
                                       {200, "error=busy"},
                                       {401, "oauth_token=NEW&oauth_token_secret=NEW"}}) {
        server.answer("/oauth/access_token", status, body);
        client().login(keep());
        settle();
        authorise();
        EXPECT_TRUE(told.back().isError) << body;
        // The fault tells of the failure without quoting the token that came with it.
        EXPECT_THAT(takeFaults(), ElementsAre(Not(HasSubstr("NEW"))));
    }
    EXPECT_FALSE(client().isLoggedIn());
    // The saved token is replaced only by a login that succeeds, so three failures leave it as it
    // was.
    EXPECT_EQ(SavedTweetToken::read(), kAccess);

    require<QVTwitterConfig>().secret.clear();
    // A missing app secret is refused at once by an exception, before the busy sign could be left
    // on the screen.
    EXPECT_THROW(client().login(), std::logic_error);
    EXPECT_FALSE(native->busy.shown());
}

TEST_F(LegacyTweetTest, KnownErrorsAreShownAndOthersReported) {
    SavedTweetToken::write(kAccess);
    const std::string update = "/1.1/statuses/update.json";
    server.answer(update, 403, R"({"errors":[{"code":999,"message":"Odd"}]})");
    tweetAndPress(2);
    server.answer(update, 502, "Bad gateway");
    tweetAndPress(2);
    // An empty object names no error, so the answer is a failure like the others, but the list
    // below holds faults for just the first two.
    server.answer(update, 500, "{}");
    tweetAndPress(2);
    EXPECT_THAT(std::exchange(told, {}), ElementsAre(Answer{true}, Answer{true}, Answer{true}));
    EXPECT_THAT(takeFaults(), ElementsAre("Twitter-Error: 999 -- Odd",
                                          "QVTwitter - send_request failed: Bad gateway"));
    EXPECT_THAT(native->alerts.open, IsEmpty());

    // The reply has a code but no message, so the text shown comes from the client's own list of
    // known errors. Such an error opens an alert and sets the third member of the answer.
    server.answer(update, 403, R"({"errors":[{"code":187}]})");
    tweetAndPress(2);
    const std::string why = "You've already recently shared this message.";
    EXPECT_THAT(told, ElementsAre(Answer{true, why, true}));
    EXPECT_EQ(native->alerts.open.at(0).message, "Failed to post message: " + why);
}

}  // namespace
}  // namespace qv::old
