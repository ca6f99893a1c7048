/*
 * Checks a keyed data store that posts its changes on the shared bus and can be written out and
 * restored, and the stamping of payloads with a digest that a later check accepts or refuses.
 * Posts are collected as "key=json" lines, so their order and repeats are compared as well; the
 * stamp tests alter the data or the device and expect a refusal.
 */
#include "engine/base/AppSettings.hpp"
#include "engine/net/Encoding.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/PersistenceTest.hpp"
#include "qvlibrary/persistence/QVAsyncData.hpp"
#include "qvlibrary/persistence/QVDataAuth.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"

namespace qv {
namespace {

class AsyncData : public PersistenceTest {
protected:
    Connection hear(SignalPath path) {
        return sharedBus().listen(QVAsyncData::DataSignal(std::move(path)),
                                  [this](const Json& value, const std::string& key) {
                                      heard.push_back(key + "=" + toJsonText(value));
                                  });
    }

    std::vector<std::string> heard;
};

TEST_F(AsyncData, PostsOnlyChangesButEveryTable) {
    // The second round repeats both values: the equal number posts nothing, the list posts again.
    // With shouldNotifyNils off, clearing posts nothing.
    QVAsyncData store({.notificationsPrefix = {"kData"}, .shouldNotifyNils = false});
    const Connection listening = hear({"kData"});
    for (int twice = 0; twice < 2; ++twice) {
        store.writeLocalData("count", 1);
        store.writeLocalData("list", Json::array());
    }
    store.clearLocalData();
    EXPECT_THAT(heard, ElementsAre("count=1", "list=[]", "list=[]"));
}

TEST_F(AsyncData, RestoringShowsConfiguredKeysGoAbsentAndComeBack) {
    // The path of "photo" begins with "user", so a listener at that path hears both keys.
    // Restoring first posts null for the configured keys and then the stored value; "quiet" comes
    // back too but is not heard there.
    QVAsyncData store({.filename = "social.json",
                       .dataNotifications = {{"user", {}}, {"photo", {"user", "photo"}}},
                       .notificationsPrefix = {"kSocial"},
                       .staticFields = true});
    store.writeLocalData("user", "Ann");
    store.writeLocalData("quiet", false);
    store.hibernateData();
    EXPECT_THAT(store.getLocalData(), IsEmpty());
    EXPECT_EQ(QVAsyncData::peekDataFile("user", "social.json"), "Ann");

    const Connection listening = hear({"kSocial", "user"});
    store.restoreLocalData();
    EXPECT_THAT(heard, ElementsAre("photo=null", "user=null", "user=\"Ann\""));
    EXPECT_EQ(store.getLocalData("quiet"), false);
}

TEST_F(AsyncData, ASavedTableThatIsNoRecordIsKeptAsideAndRestoresNothing) {
    struct Case {
        const char* stored;
        Json restored;
        bool damaged;
    };
    // A record may hold values of several kinds; what counts as damaged is a table that is a list
    // or a bare text, even a list with a record in it.
    const Case cases[] = {
        {R"({"user": "Ann", "photo": [1, 2], "quiet": false})",
         {{"user", "Ann"}, {"photo", {1, 2}}, {"quiet", false}},
         false},
        {R"([{"user": "Ann"}])", Json::object(), true},
        {R"("Ann")", Json::object(), true},
    };
    for (const Case& each : cases) {
        relaunch();
        require<QVTableToDisk>().write(*parseJson(each.stored), "social.json");
        QVAsyncData store({.filename = "social.json"});
        store.restoreLocalData();
        EXPECT_EQ(store.getLocalData(), each.restored) << each.stored;
        EXPECT_EQ(takeKeptAside("social.json"),
                  each.damaged ? parseJson(each.stored) : std::nullopt)
            << each.stored;
        EXPECT_EQ(takeFaults(), faultsOfReading("QVAsyncData", "social.json", each.damaged))
            << each.stored;
    }
}

using DataAuth = PersistenceTest;

TEST_F(DataAuth, AStampIsTheDigestOfKeyAndContentsAndSurvivesTheJourneyAsText) {
    const std::string key = require<AppSettings>().text("keys.dataAuth");
    ASSERT_THAT(key, testing::MatchesRegex("[A-Z0-9]{31}"));
    const Json payload = {{"b", 2.0}, {"a", "é"}};
    Json stamped = json(toJsonText(QVDataAuth::secureData(payload)));
    // The digest runs over the key followed by the contents as compact text with sorted keys,
    // where 2.0 is written as 2 and the payload sits under "data".
    EXPECT_EQ(stamped["__hash"], toHex(sha1(key + R"({"data":{"a":"é","b":2}})")));
    EXPECT_TRUE(QVDataAuth::authenticateData(stamped).authentic);
    EXPECT_EQ(QVDataAuth::authenticateData(stamped).data, payload);

    stamped["contents"]["data"]["b"] = 3;
    // One value changed under the old stamp, an empty record, a bare number and contents without a
    // stamp: each is refused, none throws.
    for (const Json& forged : {stamped, Json::object(), Json(7), json(R"({"contents":{}})")}) {
        EXPECT_FALSE(QVDataAuth::authenticateData(forged).authentic);
    }
}

TEST_F(DataAuth, AStampForThisDeviceFailsOnAnother) {
    const Json stamped = QVDataAuth::secureData("gift", {{.deviceID = true}});
    EXPECT_TRUE(QVDataAuth::authenticateData(stamped).authentic);
    // The stamp itself is unchanged; the check takes in the id of the device it runs on.
    require<DeviceInfo>().deviceId = "another";
    EXPECT_FALSE(QVDataAuth::authenticateData(stamped).authentic);
}

}  // namespace
}  // namespace qv
