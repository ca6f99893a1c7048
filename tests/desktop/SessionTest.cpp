/*
 * Covers the way from a command line to a running session: reading the options, laying a settings
 * file over the shipped settings, claiming the data folder, and closing. Most cases are refusals,
 * checked by a part of the exception's message and often by what is left on the disk afterwards. A
 * DataFolder object stands in for another running copy, as it holds its claim until its block
 * ends. The last test relaunches the whole game for each store.
 */
#include <fstream>

#include <fmt/format.h>

#include "desktop/launch/CommandLine.hpp"
#include "desktop/launch/Session.hpp"
#include "engine/base/Application.hpp"
#include "engine/storage/Database.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "support/NamedPipe.hpp"
#include "support/PlayTest.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts a program name in front, since the reader takes its words in the form of argc and argv.
// Calling value() throws if no options come back, so a test cannot go on without them.
DriverOptions parse(std::vector<const char*> words) {
    words.insert(words.begin(), "trimtide-drive");
    return readDriverOptions(static_cast<int>(words.size()), words.data()).value();
}

TEST(CommandLineTest, ReadsEveryOptionAndNamesABadOne) {
    const auto options = parse({"--data-dir", "here", "--screen", "768x1024", "--store", "apple",
                                "--debug", "--settings", "s.json", "--seed", "7", "--epoch", "99"});
    // The cast leaves out what DriverOptions adds, so that the matcher sees just the six fields of
    // Options. The seed and the epoch are compared on their own.
    EXPECT_THAT(static_cast<const Options&>(options),
                testing::FieldsAre(fs::path("here"), PixelSize{768, 1024}, qv::Store::apple, false,
                                   true, fs::path("s.json")));
    EXPECT_EQ(options.seed, 7U);
    EXPECT_EQ(options.epoch, 99s);

    // Each list starts with the option at fault, which is the word that the message must contain,
    // whether its value is malformed or absent.
    const std::vector<const char*> bad[] = {
        {"--fast"},          {"--screen", "640"}, {"--screen", "0x960"}, {"--screen", "640x960x2"},
        {"--store", "mall"}, {"--seed", "x"},     {"--epoch", "nan"},    {"--settings"},
    };
    for (const auto& words : bad) {
        EXPECT_THAT([&] { parse(words); }, ThrowsMessage<std::exception>(HasSubstr(words[0])));
    }
}

TEST(SessionTest, LaysTheSettingsFileOverTheShippedOneOrTouchesNothing) {
    const support::TemporaryFolder folder;
    const Options options{.dataFolder = folder.path() / "data",
                          .settingsFile = folder.path() / "mine.json"};
    const auto isRefused = ThrowsMessage<std::exception>(HasSubstr("mine.json"));
    // The settings file does not exist yet, and a missing one is refused rather than passed over.
    EXPECT_THAT([&] { Session{options}; }, isRefused);
    for (const char* text : {"", "{broken", "[]"}) {
        std::ofstream(*options.settingsFile) << text;
        EXPECT_THAT([&] { Session{options}; }, isRefused);
    }
    // 1e400 is valid JSON but lies beyond the range of a double, which ends near 1.8e308.
    const std::pair<const char*, const char*> saying[] = {
        {R"({"ids": {"appstoreID": 1e400}})", "the number 1e400 is out of range"},
        {"[]", "it is not a JSON object"}};
    for (const auto& [text, said] : saying) {
        std::ofstream(*options.settingsFile) << text;
        EXPECT_THAT([&] { Session{options}; }, ThrowsMessage<std::exception>(HasSubstr(said)));
    }
    const Options aFolder{.dataFolder = options.dataFolder, .settingsFile = folder.path()};
    EXPECT_THAT([&] { Session{aFolder}; },
                ThrowsMessage<std::exception>(HasSubstr("it is a folder")));
    // One byte more than 1 << 20, which is 1048576.
    std::ofstream(*options.settingsFile) << std::string((1 << 20) + 1, ' ');
    EXPECT_THAT([&] { Session{options}; },
                ThrowsMessage<std::exception>(HasSubstr("it is larger than 1048576 bytes")));
    // Reading this device would never come to an end, so it has to be refused for its kind and not
    // for its size.
    const Options endless{.dataFolder = options.dataFolder, .settingsFile = "/dev/zero"};
    EXPECT_THAT([&] { Session{endless}; },
                ThrowsMessage<std::exception>(HasSubstr("it is a device, not a regular file")));
    {
        const support::NamedPipe pipe(folder.path() / "pipe.json");
        const Options piped{.dataFolder = options.dataFolder, .settingsFile = pipe.path()};
        EXPECT_THAT(
            [&] { Session{piped}; },
            ThrowsMessage<std::exception>(HasSubstr("it is a named pipe, not a regular file")));
        // Opening a pipe to read it can block until a writer comes, so the refusal must come
        // without waiting on it.
        EXPECT_FALSE(pipe.waitedOn());
    }
    // None of the refusals above may have created the data folder, so the settings have to be
    // checked before it is made.
    EXPECT_FALSE(fs::exists(*options.dataFolder));

    // Overrides a single host. The other hosts must keep their shipped values, so objects are
    // merged key by key and not replaced whole.
    std::ofstream(*options.settingsFile) << R"({"hosts": {"amazonStore": "http://mine"}})";
    const Session session(options);
    EXPECT_EQ(require<AppSettings>().text("hosts.amazonStore"), "http://mine");
    EXPECT_NE(require<AppSettings>().text("hosts.internetProbe"), "");
}

TEST(SessionTest, TellsOfItsClosingOnceAndBeforeTheGameHearsOfIt) {
    const support::TemporaryFolder folder;
    Session session({.dataFolder = folder.path() / "data"});
    std::vector<std::string> heard;
    session.closing = [&] { heard.emplace_back("closing"); };
    const Connection suspended = require<Application>().on(SystemEvent::Type::suspend,
                                                           [&] { heard.emplace_back("suspend"); });
    session.close();
    // The second close must add nothing to the list.
    session.close();
    EXPECT_THAT(heard, testing::ElementsAre("closing", "suspend"));
}

TEST(SessionTest, RefusesADataFolderThatIsInUseOrCannotBeWritten) {
    const support::TemporaryFolder folder;
    // Gives a callable that starts a session on the path and drops it at once. It keeps its own
    // copy of the path.
    const auto launchOn = [](fs::path path) { return [path] { Session({.dataFolder = path}); }; };
    {
        // Holds the folder until the end of this block, so the launch inside it meets a folder in
        // use.
        const DataFolder otherCopy(folder.path());
        EXPECT_THAT(launchOn(folder.path()), ThrowsMessage<std::exception>(HasSubstr("already")));
        // Nothing but the folders that the other copy made.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            EXPECT_TRUE(entry.is_directory() && fs::is_empty(entry.path())) << entry.path();
        }
    }
    // The folders left by the other copy have to go first, so that a plain file can take the name
    // caches.
    for (const char* made : {"documents", "caches", "temporary"}) {
        fs::remove(folder.path() / made);
    }
    std::ofstream(folder.path() / "caches") << "a file";
    // The first path fails because caches cannot be made where a file is, the second because its
    // parent is that file.
    for (const auto& path : {folder.path(), folder.path() / "caches" / "inner"}) {
        EXPECT_THAT(launchOn(path), ThrowsMessage<std::exception>(HasSubstr("cannot write")));
    }
    // A launch that fails on caches leaves no documents folder behind either.
    EXPECT_FALSE(fs::exists(folder.path() / "documents"));

    // As long as its databases allow, and no longer.
    fs::path longest = folder.path();
    while (longest.native().size() < 469) {
        // What is left to fill, less one for the separator. From a path of 20 characters, four
        // names of 100 give 121, 222, 323 and 424, and a last name of 44 brings it to 469. Names
        // stop at 100 because file systems limit the length of a single name too.
        const std::size_t room = 469 - longest.native().size() - 1;
        longest /= std::string(std::min<std::size_t>(room, 100), 'x');
    }
    // At 470 characters the path is refused, and nothing is created for it.
    EXPECT_THAT(launchOn(longest.string() + "y"),
                ThrowsMessage<std::exception>(HasSubstr("too long for its databases")));
    EXPECT_FALSE(fs::exists(longest.string() + "y"));
    const Session session({.dataFolder = longest});
    Database database(require<Files>().path("QVTableToDiskMetadata.db", Directory::documents));
    // Creating a table makes the database write its files, which shows that the longest accepted
    // path works in practice and does not merely pass the check.
    EXPECT_NO_THROW(database.execute("CREATE TABLE opened (x)"));
}

TEST(SessionTest, RefusesADataFolderWhoseSavesAreInUseThroughALink) {
    const support::TemporaryFolder folder;
    const fs::path first = folder.path() / "first";
    const fs::path second = folder.path() / "second";
    fs::create_directories(first / "documents");
    fs::create_directories(second);
    // The two data folders differ, but their saves are the same folder, so a claim on the data
    // folder alone would not keep the copies apart.
    fs::create_symlink(first / "documents", second / "documents");
    // Both directions must name the real folder under first, even when the running copy reached it
    // through the link.
    const auto inUse = ThrowsMessage<std::exception>(
        HasSubstr(fmt::format("already running on {}, the documents folder of the data folder",
                              (first / "documents").string())));
    {
        const DataFolder running(first);
        EXPECT_THAT([&] { DataFolder{second}; }, inUse);
    }
    {
        const DataFolder running(second);
        EXPECT_THAT([&] { DataFolder{first}; }, inUse);
    }
    // Each is free again once the other has gone.
    EXPECT_NO_THROW(DataFolder{second});
}

TEST(SessionTest, RefusesADataFolderThatCannotBeLocked) {
    // A descriptor that is no folder's is the one failure of the lock that a test can bring about.
    testing::internal::CaptureStderr();
    // The descriptor -1 is never open, so the system reports a bad file descriptor. The exception
    // becomes a line on the error stream and a failing exit code.
    EXPECT_EQ(runProgram("trimtide", [] { lockDataFolder(-1, "/games/data"); }), EXIT_FAILURE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "trimtide: cannot lock the data folder /games/data against other copies: Bad file "
              "descriptor\n");
}

using StoresTest = support::PlayTest;

TEST_F(StoresTest, TheGameRunsOnEachStoresOwnDevice) {
    // Pairs each store with the member of QVDevices that has to be true on its device.
    const std::pair<qv::Store, bool qv::QVDevices::*> cases[] = {
        {qv::Store::google, &qv::QVDevices::android},
        {qv::Store::apple, &qv::QVDevices::ios},
        {qv::Store::amazon, &qv::QVDevices::kindle},
        {qv::Store::microsoft, &qv::QVDevices::winphone},
    };
    for (const auto& [store, kind] : cases) {
        SCOPED_TRACE(qv::toText(store));
        options.store = store;
        // The store is an option of the launch, so each case needs a new one.
        relaunch();
        wait(2s);
        EXPECT_EQ(qv::QVConfigSelectorByStore::getCurrentStore(), store);
        EXPECT_TRUE(qv::platform().*kind);
    }
}

}  // namespace
}  // namespace desktop
