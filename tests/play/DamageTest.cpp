#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/base/Json.hpp"
#include "engine/storage/Database.hpp"
#include "engine/storage/Files.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "play/Veteran.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/services/social/QVFBService.hpp"
#include "support/ReadOnlyFolder.hpp"
#include "support/Serving.hpp"
#include "support/TrainerTest.hpp"
#include "support/players/PacePlayers.hpp"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string garbled(std::string bytes) {
    for (std::size_t place = 0; place < bytes.size(); place += 7) {
        bytes[place] = static_cast<char>(~bytes[place]);
    }
    return bytes;
}

using Change = Json (*)(const Json& leaf);

void changeLeaves(Json& value, Change change) {
    if (!value.is_structured()) {
        value = change(value);
        return;
    }
    for (Json& part : value) {
        changeLeaves(part, change);
    }
}

/// What is not JSON stays as it is.
std::string withLeaves(const std::string& bytes, Change change) {
    auto value = parseJson(bytes);
    if (!value) return bytes;
    changeLeaves(*value, change);
    return toJsonText(*value);
}

std::string withWrongTypes(std::string bytes) {
    return withLeaves(bytes,
                      [](const Json& leaf) { return leaf.is_string() ? Json(7) : Json("seven"); });
}

template <int kNumber>
std::string withEveryNumber(std::string bytes) {
    return withLeaves(bytes,
                      [](const Json& leaf) { return leaf.is_number() ? Json(kNumber) : leaf; });
}

struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes);
    bool kept;  ///< Whether the damaged bytes must still be there afterwards.
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const Damage kDamages[] = {
    {"Truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }, true},
    {"Emptied", [](std::string) { return std::string(); }, false},
    {"Garbled", garbled, true},
    {"AList", [](std::string) { return std::string("[1,[2],{\"three\":3}]"); }, true},
    {"WrongTypes", withWrongTypes, true},
    {"Zeroes", withEveryNumber<0>, false},
    {"Negatives", withEveryNumber<-5>, false},
    {"HugeNumbers", withEveryNumber<2'000'000'000>, false},
};

/// What the stand-ins of the phone's services keep among the caches, as they write it, for the
/// files that the play below does not reach.
const std::pair<const char*, const char*> kStandInCaches[] = {
    {"caches/GameNetworkAchievements.json", R"({"medal_2":100.0})"},
    {"caches/GameNetworkScores.json", R"({"level":4.0})"},
    {"caches/NativeKeys.json", R"({"installation":"c2FtcGxl"})"},
    {"caches/CrashReports.log", R"({"message":"boom","time":1800000000,"keys":{},"log":[]})"
                                "\n"},
    {"caches/Keychain/DeviceKey", "0123456789abcdef0123456789abcdef"},
};

bool isPhoto(const fs::path& name) {
    return name.filename().string().starts_with("characterPhoto");
}

/// Whose loss makes the network ask the player to log in again.
bool isSocialAccount(const fs::path& name) {
    return name.filename() == "SocialAccount.json";
}

/// Buys coins from the client's screen, and is back there. Which leaves the store's record of
/// what was bought.
class BuyingTest : public TrainerTest {
protected:
    void buyCoins() {
        tap("bt_getmorecoins_notpressed");
        waitForScreen("ContentSoftCurrencyShop");
        tap("icon_buy_notpressed");
        waitUntil([this] { return driver().dialog() != nullptr; }, "the store's question");
        driver().answer(1);
        waitForScreen("ContentPurchasePopup");
        tap("OK!");
        waitForScreen("ContentClientManager");
    }
};

/// Plays a little, and then launches on copies of that save, each damaged in one place.
class DamageTest : public BuyingTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        BuyingTest::SetUp();
        makeVeteran();
        openClient();
        buyCoins();
        completeAClient();
        logInToTheSocialNetwork();
        require<qv::QVI18n>().setLocale("en");
        driver().quit();

        for (const auto& [name, bytes] : kStandInCaches) {
            fs::create_directories((dataFolder.path() / name).parent_path());
            std::ofstream(dataFolder.path() / name, std::ios::binary) << bytes;
        }
    }

    /// Which leaves the history a client with a photo.
    void completeAClient() {
        tap("bt_back_notpressed");
        reachHome();
        auto& clients = require<game::CaseManager>();
        clients.setCurrentCaseByIndex(clients.cases().begin()->first);
        clients.removeCurrentCase(true);
        wait(1s);
    }

    /// As a share asks first. Which leaves the account among the stand-ins' caches, and the
    /// player's name among the tables.
    void logInToTheSocialNetwork() {
        qv::fbService().connect();
        waitUntil([this] { return driver().dialog() != nullptr; }, "the network's question");
        driver().answer(2);
        waitUntil([] { return qv::QVFB::didLogin(); }, "the login");
        wait(1s);
    }

    fs::path copyOfSave() {
        fs::path copy = copies_.path() / std::to_string(++copiesMade_);
        fs::copy(dataFolder.path(), copy, fs::copy_options::recursive);
        return copy;
    }

    /// The game may report the damage, but it must get as far as an open workout or the end of a
    /// case, and show the history when the photo in it is damaged.
    void expectToPlayOn(const fs::path& folder, const fs::path& damaged = {}) {
        options.dataFolder = folder;
        relaunch();
        if (isSocialAccount(damaged)) {
            wait(2s);
            if (const Alert* question = driver().dialog()) {
                EXPECT_THAT(question->message, testing::StartsWith("Log in as"));
                driver().answer(2);
            }
        }
        if (isPhoto(damaged)) {
            reachHome();
            tap("bt_success_notpressed");
            waitForScreen("ContentCaseHistory");
            tap("bt_back_notpressed");
        }
        openClient();
        if (!caseHasEnded()) {
            tap("WORKOUT");
            waitFor("bt_running_notpressed");
        }
        driver().quit();
        takeFaults();
    }

    static void expectKept(const std::string& bytes, const fs::path& folder) {
        const auto holdsThem = [&](const fs::path& file) { return bytesOf(file) == bytes; };
        EXPECT_TRUE(!GetParam().kept || std::ranges::any_of(filesIn(folder), holdsThem))
            << "the damaged save is lost";
    }

    TemporaryFolder copies_;

private:
    int copiesMade_ = 0;
};

TEST_P(DamageTest, TheGamePlaysOnAndKeepsADamagedFile) {
    std::vector<std::string> names;
    for (const fs::path& file : filesIn(dataFolder.path())) {
        names.push_back(file.lexically_relative(dataFolder.path()).string());
    }
    EXPECT_THAT(names, testing::IsSupersetOf(
                           {"documents/CaseManagerData.json", "documents/MinigameSavedData.json",
                            "documents/QVTableToDiskMetadata.db", "documents/tables.db",
                            "documents/characterPhoto1.png", "documents/QVI18n.json",
                            "caches/Reminders.json", "caches/StoreOwned.json",
                            "caches/SocialAccount.json"}));

    for (const fs::path& file : filesIn(dataFolder.path())) {
        const fs::path name = file.lexically_relative(dataFolder.path());
        SCOPED_TRACE(name.string());
        const std::string bytes = GetParam().apply(bytesOf(file));
        if (bytes == bytesOf(file)) continue;
        const fs::path folder = copyOfSave();
        std::ofstream(folder / name, std::ios::binary) << bytes;

        expectToPlayOn(folder, name);
        // What is among the caches is made again.
        if (*name.begin() == "documents") expectKept(bytes, folder);
    }
}

TEST_P(DamageTest, TheGamePlaysOnAndKeepsTheDamagedTablesOfASoundDatabase) {
    const fs::path folder = copyOfSave();
    std::map<std::string, std::string> damaged;
    {
        Database tables(folder / "documents/tables.db");
        for (const SqlRow& row : tables.query("SELECT file, content FROM tabletodb")) {
            const auto& name = std::get<std::string>(row.at("file"));
            damaged[name] = GetParam().apply(std::get<std::string>(row.at("content")));
            tables.execute("UPDATE tabletodb SET content = ? WHERE file = ?",
                           {damaged[name], name});
        }
    }

    expectToPlayOn(folder);
    expectKept(damaged.at("QVCreditsFile.json"), folder);

    // Of settings that are still a record, only the trainer's level is worth a copy.
    const std::string& settings = damaged.at("QVSettingsFile.json");
    const Json level = field(parseJson(settings).value_or(nullptr), "PlayerLevelManager");
    expectKept(level.is_null() ? settings : toJsonText(level), folder);
}

/// Each tag, as the remote services give it, is damaged by itself: a table is given as its text.
Json damagedTags(const Damage& damage) {
    const auto defaults =
        parseJson(bytesOf(shippedResources() / "DefaultTagsData/GTMItemData.json"));
    Json tags = Json::object();
    for (const auto& [key, value] : defaults.value().items()) {
        // A newer version asks the player for an update, and rightly.
        if (key == "MinimumVersionCode") continue;
        const std::string text = damage.apply(toJsonText(value));
        tags[key] = parseJson(text).value_or(Json(text));
    }
    return tags;
}

TEST_P(DamageTest, TheGamePlaysOnWithADamagedAdDocumentAndDamagedTags) {
    const std::string document =
        bytesOf(shippedResources() / "web/adserver/ads/trimtidesunvale-ads-and.json");
    httplib::Server adServer;
    std::atomic<int> asked = 0;
    adServer.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.set_content(GetParam().apply(document), "application/json");
    });
    const Serving serving(adServer);

    const Json tags = damagedTags(GetParam());
    const fs::path settings = copies_.path() / "settings.json";
    std::ofstream(settings) << toJsonText(
        {{"hosts", {{"ads", serving.url("")}}},
         {"standIns", {{"tagManager", tags}, {"remoteConfig", tags}}}});
    options.settingsFile = settings;
    expectToPlayOn(copyOfSave());
    EXPECT_GT(asked, 0);
}

/// The contents of every file in the folder, by name.
std::map<fs::path, std::string> contentsOf(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const fs::path& file : filesIn(folder)) {
        contents[file.lexically_relative(folder)] = bytesOf(file);
    }
    return contents;
}

using ReadOnlyDataTest = TrainerTest;

TEST_F(ReadOnlyDataTest, TheSavesStayWholeWhenTheDataFolderStopsBeingWritable) {
    makeVeteran();
    relaunch();
    openClient();
    train<Runner>(game::Workout::run);
    const auto saved = contentsOf(dataFolder.path());
    {
        const ReadOnlyFolder readOnly(dataFolder.path());
        train<Cyclist>(game::Workout::pedal);
        tap("bt_back_notpressed");
        reachHome();
        driver().quit();
        EXPECT_THAT(takeFaults(), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(contentsOf(dataFolder.path()), saved);

        // The game says why it cannot start.
        EXPECT_THAT([this] { relaunch(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::HasSubstr("cannot write to the data folder")));
    }
    EXPECT_EQ(contentsOf(dataFolder.path()), saved);
    relaunch();
    openClient();
    train<Cyclist>(game::Workout::pedal);
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    for (const fs::path& file : filesIn(dataFolder.path())) {
        EXPECT_FALSE(file.extension().string().starts_with(".damaged")) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, DamageTest, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

/// What the tables' database, its log or its index became while the game was closed.
struct DatabaseDamage {
    const char* name;
    void (*apply)(const fs::path& documents);
    /// What is kept aside as damaged, with a new database begun in the place of a damaged one and
    /// the database going on alone after a log that is no file; nothing for one that can be read
    /// but not written, whose changes are kept until it can be.
    const char* aside;
};

void PrintTo(const DatabaseDamage& damage, std::ostream* out) {
    *out << damage.name;
}

template <std::uintmax_t kSize>
void cutTables(const fs::path& documents) {
    fs::resize_file(documents / "tables.db", kSize);
}

template <const char* kName>
void putPipe(const fs::path& documents) {
    fs::remove(documents / kName);
    ASSERT_EQ(mkfifo((documents / kName).c_str(), 0600), 0);
}

template <const char* kName>
void putEndlessLink(const fs::path& documents) {
    fs::remove(documents / kName);
    fs::create_symlink("/dev/zero", documents / kName);
}

template <const char* kName>
void putFolder(const fs::path& documents) {
    fs::remove(documents / kName);
    fs::create_directories(documents / kName / "inside");
}

/// As a copy of a running game's folder would leave it, for a player who may not write it.
void putIndexNotWritable(const fs::path& documents) {
    std::ofstream(documents / "tables.db-shm", std::ios::binary) << std::string(32768, '\0');
    fs::permissions(documents / "tables.db-shm", fs::perms::owner_read);
}

constexpr char kTables[] = "tables.db";
constexpr char kLog[] = "tables.db-wal";
constexpr char kIndex[] = "tables.db-shm";

const DatabaseDamage kDatabaseDamages[] = {
    {"CutTo1000", cutTables<1000>, "tables.db.damaged"},
    {"CutTo4096", cutTables<4096>, "tables.db.damaged"},
    {"CutTo6144", cutTables<6144>, "tables.db.damaged"},
    {"APipe", putPipe<kTables>, "tables.db.damaged"},
    {"ALinkToZeroes", putEndlessLink<kTables>, "tables.db.damaged"},
    {"IndexAFolder", putFolder<kIndex>, nullptr},
    {"IndexNotWritable", putIndexNotWritable, nullptr},
    {"LogAFolder", putFolder<kLog>, "tables.db-wal.damaged"},
    {"LogAPipe", putPipe<kLog>, "tables.db-wal.damaged"},
    {"LogALinkToZeroes", putEndlessLink<kLog>, "tables.db-wal.damaged"},
};

/// Plays a session on a save whose database was damaged or made unusable, and then launches again.
class DatabaseDamageTest : public BuyingTest, public testing::WithParamInterface<DatabaseDamage> {
protected:
    void SetUp() override {
        BuyingTest::SetUp();
        makeVeteran();
        relaunch();
        openClient();
        train<Runner>(game::Workout::run);
        driver().quit();
        takeFaults();
        documents = dataFolder.path() / "documents";
        ASSERT_TRUE(fs::exists(documents / "tables.db"));
        ASSERT_FALSE(fs::exists(documents / "tables.db-wal"));
    }

    static int coins() { return require<qv::QVCredits>().getCredits(game::kCreditSoftCurrency); }

    /// The notices that the player was given, once each, on the terminal.
    std::vector<std::string> notices() const {
        std::vector<std::string> told;
        for (const std::string& line : console) {
            if (line.starts_with("A save ")) told.push_back(line);
        }
        return told;
    }

    fs::path documents;
};

TEST_P(DatabaseDamageTest, ThePlayerIsToldAndKeepsWhatTheSessionEarned) {
    const DatabaseDamage& damage = GetParam();
    const int before = coins();
    damage.apply(documents);
    // Root would write where the player may not; the threads of the game inherit it.
    std::optional<KeptToPermissions> asThePlayer;
    if (!damage.aside) asThePlayer.emplace();
    relaunch();

    // The window says it, as the terminal does.
    waitFor(damage.aside ? "A save could not be read" : "A save cannot be kept");
    wait(500ms);
    screenshot(std::string("database-") + damage.name);
    const int atLaunch = coins();
    if (!damage.aside || damage.aside == std::string_view("tables.db-wal.damaged")) {
        EXPECT_EQ(atLaunch, before) << "the tables of a sound database are lost";
    }
    openClient();
    buyCoins();
    const int earned = coins();
    EXPECT_GT(earned, atLaunch);
    // Told once, however often the game saved.
    const std::string told =
        damage.aside ? fmt::format(
                           "A save could not be read: {} was damaged. The game goes on "
                           "with what could be read of it, and keeps the old one as {}.",
                           fs::path(damage.aside).stem().string(), damage.aside)
                     : "A save cannot be kept: tables.db: it cannot be written (attempt to write "
                       "a readonly database). The game goes on, and saves nothing over it while "
                       "this lasts.";
    EXPECT_THAT(notices(), testing::ElementsAre(told));

    if (damage.aside) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(documents / damage.aside)));
    } else {
        // What the session saved is kept meanwhile, and goes in once the database can be written.
        fs::remove_all(documents / "tables.db-shm");
        asThePlayer.reset();
        wait(1500ms);
    }
    driver().quit();
    takeFaults();
    console.clear();
    relaunch();
    EXPECT_EQ(coins(), earned);
    EXPECT_THAT(notices(), testing::IsEmpty());
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Saves, DatabaseDamageTest, testing::ValuesIn(kDatabaseDamages),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace support
