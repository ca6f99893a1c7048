/*
 * Packs save files into an archive, sends it to a cloud backend and restores it to disk, with the
 * device and the game network replaced by fakes. The fixtures choose the store in their
 * constructors, and a test that changes the store or device afterwards relaunches for it to count.
 * A restore ends by asking the application to exit, so the tests relaunch before they read
 * restored tables. Analytics hits, alerts and saved strings show how far a commit or restore got.
 */
#include <mutex>

#include "engine/base/Application.hpp"
#include "engine/storage/Disk.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/persistence/PersistenceTest.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/cloud/QVCloudSave.hpp"
#include "qvlibrary/persistence/cloud/QVSaveArchive.hpp"
#include "support/FakeNative.hpp"

namespace qv {
namespace {

using FileSet = QVSaveArchive::FileSet;

class CloudSave : public PersistenceTest {
protected:
    CloudSave() { store = flagsOf(Store::apple); }

    void onLaunch() override {
        // Created before the base launch, so the fake is already in place when the library starts.
        require<support::FakeNative>();
        PersistenceTest::onLaunch();
        // No test writes "missing", so a commit has to cope with a listed file that does not
        // exist.
        require<QVSaveArchiveConfig>().extraFiles = [] {
            return std::vector<std::string>{"photo.png", "clients.json", "missing"};
        };
    }

    // Called again after a relaunch, and sometimes repeatedly within one launch, so both init()
    // calls must stand repetition. The periodic tests count on the interval of one second.
    static QVCloudSave& start() {
        require<QVVersion>().init();
        require<QVCloudSave>().init({.periodicSaveIntervalInMilliseconds = 1s});
        return require<QVCloudSave>();
    }

    static support::FakeNative& native() { return require<support::FakeNative>(); }
};

struct FakeSavedGames : SavedGames {
    void saveData(const std::string& data) override { saved.push_back(data); }
    // The listener is called before this returns, so a test must set the answer before it asks for
    // a restore.
    void receiveData(CloudSaveBackend::Callback listener) override { listener(answer); }
    bool isConnected() override { return connected; }

    std::vector<std::string> saved;
    CloudSaveBackend::Answer answer;
    bool connected = true;
};

class GameNetworkCloudSave : public CloudSave {
protected:
    GameNetworkCloudSave() { store = flagsOf(Store::google); }

    void onLaunch() override {
        CloudSave::onLaunch();
        // The runtime owns the fake and each launch provides another, so this pointer is renewed
        // and the list of saves starts empty after a relaunch.
        network = &Runtime::current().provide<SavedGames, FakeSavedGames>();
    }

    FakeSavedGames* network = nullptr;
};

TEST_F(CloudSave, AnArchiveIsAHeaderAndBodiesThatAreReadByPosition) {
    // The explicit length keeps the bytes after the NUL, which shows that bodies are stored raw.
    // The empty "b" must survive with a size of 0.
    const FileSet files = {{"a", std::string("{\0\xff", 3)}, {"b", ""}};
    const std::string archive = QVSaveArchive::createEncodedArchiveWithFiles(files, 2);
    EXPECT_EQ(archive, R"({"contentsVersion":2,"metadataVersion":1,"order":["a","b"],)"
                       R"("sizes":{"a":3,"b":0}})" +
                           files.at("a"));
    EXPECT_EQ(QVSaveArchive::decodeArchive(archive).value().files, files);

    // Among these are a size of 2 with one byte left, a negative size, a name with no size, a name
    // that is not a string, and a metadata version above the 1 that is written.
    for (const char* damaged :
         {"", "junk", "[]", R"({"order":[]})", R"({"order":["a"],"sizes":{}}x)",
          R"({"order":["a"],"sizes":{"a":2}}x)", R"({"order":["a"],"sizes":{"a":-1}}x)",
          R"({"order":[1],"sizes":{"1":1}}x)", R"({"order":[],"sizes":{},"metadataVersion":2})"}) {
        EXPECT_FALSE(QVSaveArchive::decodeArchive(damaged)) << damaged;
    }
}

TEST_F(CloudSave, ALegacyArchiveTakesTodaysNamesAndThisDevicesVersion) {
    start();
    // The bodies are split by the sizes, "a" for the first name and "bc" for the second. The
    // header has no contents version, so the device's own, 2, is filled in.
    const auto decoded = QVSaveArchive::decodeArchive(
        R"({"order":["db","metadata"],"sizes":{"db":1,"metadata":2}}abc)");
    EXPECT_EQ(decoded.value().files,
              (FileSet{{"tables.db", "a"}, {"QVTableToDiskMetadata.db", "bc"}}));
    EXPECT_EQ(decoded->contentsVersion, 2);
}

TEST_F(CloudSave, ACommittedGameIsRestoredIntoEmptyDocuments) {
    require<QVSettings>().write("level", 7, true);
    putFile("photo.png", "picture");
    QVTableToFile::write({{"clients", 3}}, "clients.json");
    start().commit();
    const auto documents = pathOf("photo.png").parent_path();
    relaunch();
    // The documents are removed between two launches, so the last one starts with none of the
    // saved files.
    remove_all(documents);
    relaunch();

    auto& cloud = start();
    takeHits();
    // Button 2 declines and button 1 accepts. The check at the top of the second round proves that
    // declining wrote nothing, and only the accepted round adds "Restore Apply".
    for (const int button : {2, 1}) {
        EXPECT_EQ(fileText("photo.png"), std::nullopt);
        cloud.restore();
        step();
        native().alerts.press(button);
        step();
    }
    EXPECT_TRUE(require<Application>().exitRequested());
    EXPECT_THAT(takeHits(), ElementsAre("Restore Request", "Restore Has Data", "Restore Request",
                                        "Restore Has Data", "Restore Apply"));

    // What the game still holds is saved as it closes, and must not undo the restore.
    QVTableToFile::write({{"clients", 0}}, "clients.json");
    require<QVSettings>().write("level", 1);
    EXPECT_THAT(console, ElementsAre("QVTableToFile: Write for 'clients.json' ignored",
                                     "QVTableToDisk: Write for 'QVSettingsFile.json' ignored"));
    relaunch();
    // 7 and 3 are the committed values. The 1 and 0 written after the restore would turn up here
    // had they not been ignored.
    EXPECT_EQ(require<QVSettings>().read("level"), 7);
    EXPECT_EQ(fileText("photo.png"), "picture");
    EXPECT_EQ(QVTableToFile::read("clients.json"), Json({{"clients", 3}}));
}

TEST_F(CloudSave, ARestoreReplacesEveryFileOrNoneAndStaysInItsDirectory) {
    putFile("a", "old");
    // A directory in the place of file "b" makes the restore fail, and "a" must then keep its old
    // text although it could have been replaced.
    create_directory(pathOf("b"));
    const auto& archive = require<QVSaveArchive>();
    archive.writeDecodedArchiveToDiskAndExit({{"a", "new"}, {"b", "new"}});
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Failed to restore")));
    EXPECT_EQ(fileText("a"), "old");
    EXPECT_TRUE(is_empty(dataFolder.path() / "temporary"));

    const auto outside = dataFolder.path() / "outside";
    // One name climbs out of the directory and another is an absolute path. Both are left out,
    // while "a" is still restored.
    archive.writeDecodedArchiveToDiskAndExit({{"a", "new"}, {"../outside", "x"}, {outside, "x"}});
    EXPECT_EQ(fileText("a"), "new");
    EXPECT_FALSE(exists(outside));
}

/// Notes, at each flush of a folder, whether the database's old log is still there and its
/// restored file not yet in place.
class WatchedFolders : public Disk {
public:
    void flushFolder(const std::filesystem::path& folder) override {
        // The real flush comes first, so the look at the folder happens only after it has
        // finished.
        Disk::flushFolder(folder);
        const std::lock_guard lock(mutex_);
        const bool logGone = !exists(folder / "tables.db-wal");
        if (logGone && exists(folder / "tables.db.restoring")) flushedBeforeTheRename = true;
    }

    std::mutex mutex_;
    bool flushedBeforeTheRename = false;
};

TEST_F(CloudSave, ARestoredDatabaseTakesItsNameOnlyOnceTheOldLogIsGoneFromTheDisk) {
    const auto watched = std::make_shared<WatchedFolders>();
    // The disk is set before the relaunch so that the new launch uses it.
    disk = watched;
    relaunch();
    const Json rich = {{"coins", 500}};
    tables().write(rich, "purse");
    // Pending writes are finished before the file is read, so the copy holds the 500 coins.
    require<Files>().writer().finish();
    const std::string saved = fileText("tables.db").value();
    tables().write({{"coins", 0}}, "purse");
    // The old log must exist, or the test would prove nothing. SQLite can replay a log left beside
    // a database when it opens it, which here could bring back the 0 coins.
    ASSERT_TRUE(require<Files>().exists("tables.db-wal", Directory::documents));

    require<QVSaveArchive>().writeDecodedArchiveToDiskAndExit({{"tables.db", saved}});
    EXPECT_TRUE(watched->flushedBeforeTheRename);
    relaunch();
    EXPECT_EQ(tables().read("purse"), rich);
}

TEST_F(CloudSave, TheSimulatorAnswersAfterASecondAndExitsWithoutFurtherEvents) {
    device.simulator = true;
    relaunch();
    auto& cloud = start();
    cloud.commit();
    cloud.restore({.onConfirmationRequested = [](const Action& accept) { accept(); }});
    // The answer is due after one second, so the busy sign is still up at 900 ms and gone at 1100.
    wait(900ms);
    EXPECT_TRUE(native().busy.shown());
    wait(200ms);
    EXPECT_FALSE(native().busy.shown());
    EXPECT_TRUE(require<Application>().exitRequested());
    // Added after the exit request, so a system event sent from here on, even during teardown,
    // fails the test.
    require<Application>().system.add([](const SystemEvent&) { ADD_FAILURE(); });
}

TEST_F(CloudSave, AStoreWithNoCloudIsNeverAvailable) {
    store = flagsOf(Store::amazon);
    relaunch();
    // Before init() the question itself is an error; after it the answer is a plain false, and
    // only commit() still asserts.
    EXPECT_THROW(require<QVCloudSave>().isCurrentlyAvailable(), AssertionError);
    EXPECT_FALSE(start().isCurrentlyAvailable());
    EXPECT_EQ(start().getBackendName(), std::nullopt);
    EXPECT_THROW(start().commit(), AssertionError);
}

TEST_F(GameNetworkCloudSave, WhatCannotBeRestoredIsToldToThePlayer) {
    // The first answer carries data but reports failure, and the flag decides. The archive with
    // contents version 3 is refused because the device is at 2.
    const std::pair<CloudSaveBackend::Answer, const char*> cases[] = {
        {{false, "data"}, "Restore Load Failure"},
        {{true, std::nullopt}, "Restore Load Failure"},
        {{true, "junk"}, "Restore Invalid Data"},
        {{true, QVSaveArchive::createEncodedArchiveWithFiles({}, 3)}, "Restore Invalid Data"},
        {{true, QVSaveArchive::createEncodedArchiveWithFiles({}, {})}, "Restore Invalid Data"}};
    for (const auto& [answer, hit] : cases) {
        network->answer = answer;
        start().restore();
        EXPECT_EQ(takeHits().back(), hit);
        EXPECT_EQ(native().alerts.open.at(0).buttons.size(), 1);
        native().alerts.press(1);
        step();
    }
    EXPECT_FALSE(require<Application>().exitRequested());
}

TEST_F(GameNetworkCloudSave, PeriodicCommitsResumeAtLaunchAndStopWhenTheCloudIsGone) {
    start().setPeriodicCommitEnabled(true);
    relaunch();
    auto& cloud = start();
    wait(2100ms);
    // One save is made at launch and one after each full second, so 2.1 seconds give three. The
    // switch itself was stored by the launch before.
    EXPECT_EQ(network->saved.size(), 3);

    int failures = 0;
    const Connection listening = sharedBus().listen(kPeriodicSaveFailed, [&] { ++failures; });
    network->connected = false;
    // Three intervals pass but only one failure is reported, because the first one switches
    // periodic commits off.
    wait(3s);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(cloud.getPeriodicCommitEnabled());
}

TEST_F(GameNetworkCloudSave, SwitchingPeriodicCommitsOnAgainRestartsTheirOneTimer) {
    auto& cloud = start();
    takeHits();
    cloud.setPeriodicCommitEnabled(true);
    wait(500ms);
    cloud.setPeriodicCommitEnabled(true);
    EXPECT_EQ(network->saved.size(), 2);
    // Each switching on saves at once, which makes two. A surviving first timer would fire 500 ms
    // after the second call, within this wait; the restarted one fires after 1000 ms, within the
    // next.
    wait(900ms);
    EXPECT_EQ(network->saved.size(), 2);
    wait(200ms);
    EXPECT_EQ(network->saved.size(), 3);
    EXPECT_THAT(takeHits(),
                ElementsAre("Changed Periodic Commit true", "Changed Periodic Commit true"));
}

}  // namespace
}  // namespace qv
