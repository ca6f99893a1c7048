/*
 * Checks how the device key and the crash log reach the disk, and what is said when they cannot.
 * The fixture puts in a disk that does the real work and also records each folder flushed, so a
 * test can ask whether a new name was made durable. Writes go through the save writer, which is
 * finished before the record is read.
 */
#include <mutex>

#include "desktop/Prelude.hpp"
#include "engine/native/CrashReportPlugin.hpp"
#include "engine/native/DeviceKeyPlugin.hpp"
#include "engine/native/Plugins.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "support/LibraryTest.hpp"
#include "support/ReadOnlyFolder.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Notes the folders that it flushes.
struct FolderNotingDisk : Disk {
    // Notes the folder after the real flush, so one whose flush throws is not recorded.
    void flushFolder(const fs::path& folder) override {
        Disk::flushFolder(folder);
        const std::lock_guard lock(mutex);
        flushed.push_back(folder);
    }

    // Hands over the record and leaves it empty for the next look.
    std::vector<fs::path> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(flushed, {});
    }

    std::mutex mutex;
    std::vector<fs::path> flushed;
};

class StandInFilesTest : public support::LibraryTest {
protected:
    StandInFilesTest() { disk = folders; }

    template <class Plugin>
    static std::shared_ptr<Plugin> plugin() {
        return require<Plugins>().find<Plugin>(Plugin::kName);
    }

    std::shared_ptr<FolderNotingDisk> folders = std::make_shared<FolderNotingDisk>();
};

TEST_F(StandInFilesTest, TheDeviceKeysFolderIsTheOwnersAloneAndItsNameReachesTheDisk) {
    const auto& files = require<Files>();
    // Clears away the flushes of the launch, so that those seen later come from making the key.
    files.writer().finish();
    folders->take();

    const auto key = plugin<DeviceKeyPlugin>()->key();
    files.writer().finish();
    const fs::path caches = dataFolder.path() / "caches";
    // A new folder's name is an entry in its parent, so caches has to be flushed as well as
    // Keychain.
    EXPECT_THAT(folders->take(), testing::IsSupersetOf({caches, caches / "Keychain"}));
    EXPECT_EQ(fs::status(caches / "Keychain").permissions(), fs::perms::owner_all);

    relaunch();
    // The same key after a relaunch shows that it was read back and not made anew.
    EXPECT_EQ(plugin<DeviceKeyPlugin>()->key(), key);
}

TEST_F(StandInFilesTest, ACrashLogThatCannotBeWrittenIsToldOfOnceUntilItIsWrittenAgain) {
    const auto log = [] { plugin<CrashReportPlugin>()->logSprigException("Module: failed", "[]"); };
    const std::string toldOf =
        "Crash reports are not kept until this works again: .*/caches/CrashReports.log: "
        "opening it to write: Permission denied";
    // Three failures in a round give one message. The write that succeeds at the end of the round
    // arms the warning again, so the second round must tell of it once more.
    for (int round = 0; round < 2; ++round) {
        {
            const support::ReadOnlyFolder readOnly(dataFolder.path() / "caches");
            for (int report = 0; report < 3; ++report) {
                log();
            }
        }
        EXPECT_THAT(std::exchange(console, {}), ElementsAre(MatchesRegex(toldOf)));
        log();
        EXPECT_THAT(console, IsEmpty());
    }
}

}  // namespace
}  // namespace desktop
