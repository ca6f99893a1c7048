/*
 * Checks the stored settings in their table form and their database form, and the version number
 * kept among them that drives setup steps and migrations. The settings tests write values, launch
 * again so that they are loaded afresh, and look at the values, the faults and the copy kept
 * aside. The version tests launch build after build on the same data and compare which fixtures
 * ran, which version was reached and which hits were sent.
 */
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/persistence/PersistenceTest.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVSettingsDB.hpp"

namespace qv {
namespace {

using Settings = PersistenceTest;

TEST_F(Settings, AStoredValueComesBeforeTheFallbackAndThatBeforeTheConfiguredDefault) {
    require<QVSettingsConfig>().defaults = {{"music", true}, {"level", 1}};
    auto& settings = require<QVSettings>();
    settings.write("music", false);
    EXPECT_EQ(settings.read("music", true), false);
    // The caller's fallback 7 wins over the configured default 1, which counts only when no
    // fallback is given.
    EXPECT_EQ(settings.read("level", 7), 7);
    EXPECT_EQ(settings.read("level"), 1);
    EXPECT_EQ(settings.read("other"), nullptr);
    EXPECT_EQ(settings.readInt("other", 3), 3);
}

TEST_F(Settings, AValueThatCannotBeReadDamagesTheTableAndTakesNoOtherValueWithIt) {
    using Read = std::function<Json(QVSettings&)>;
    struct Case {
        Json stored;
        Read read;
        Json fallback;
    };
    const Read aSwitch = [](QVSettings& settings) { return settings.readBool("value", true); };
    const Read aCount = [](QVSettings& settings) { return settings.readInt("value", 2); };
    const Read aTime = [](QVSettings& settings) { return settings.readNumber("value", 100); };
    const Read aName = [](QVSettings& settings) { return settings.readText("value", "none"); };
    const Read aVersion = [](QVSettings& settings) {
        return settings.readAs("value", asInt).value_or(-1);
    };
    // 1e20 is a number but fits no 64-bit integer, so it counts as unreadable for a count just as
    // the text "3" does: neither is converted.
    const Case cases[] = {
        {"yes", aSwitch, true}, {1, aSwitch, true},         {1e20, aCount, 2},
        {"3", aCount, 2},       {Json::array(), aCount, 2}, {"soon", aTime, 100},
        {false, aTime, 100},    {5, aName, "none"},         {Json::object(), aName, "none"},
        {"2", aVersion, -1},
    };
    for (const Case& each : cases) {
        const Json table = {{"value", each.stored}, {"other", 4}};
        const std::string what = toJsonText(each.stored);
        // The first launch drops the settings of the case before, and the second makes QVSettings
        // load the table just written instead of keeping values in memory.
        relaunch();
        tables().write(table, "QVSettingsFile.json");
        relaunch();
        auto& settings = require<QVSettings>();
        EXPECT_EQ(each.read(settings), each.fallback) << what;
        EXPECT_EQ(each.read(settings), each.fallback) << what;
        EXPECT_EQ(settings.readInt("other", 0), 4) << what;
        EXPECT_THAT(takeFaults(),
                    ElementsAre("QVSettingsFile: Table 'QVSettingsFile.json' is damaged."))
            << what;
        EXPECT_THAT(console,
                    ElementsAre(HasSubstr("keeps the old one as QVSettingsFile.json.damaged")))
            << what;
        EXPECT_EQ(parseJson(fileText("QVSettingsFile.json.damaged").value_or("")), table) << what;
        // The save writes the table without the damaged value, while "other" keeps its 4.
        settings.save();
        EXPECT_EQ(tables().read("QVSettingsFile.json"), json(R"({"other":4})")) << what;
        // A copy left here would give the next case's copy a numbered name.
        require<Files>().remove("QVSettingsFile.json.damaged", Directory::documents);
        console.clear();
    }

    // An absent value gives its fallback, and a value of the right kind is read, in silence.
    auto& settings = require<QVSettings>();
    EXPECT_EQ(settings.readBool("absent", true), true);
    settings.write("value", 1.5);
    EXPECT_EQ(settings.readNumber("value", 0), 1.5);
    EXPECT_THAT(takeFaults(), IsEmpty());
    EXPECT_THAT(console, IsEmpty());
}

TEST_F(Settings, AreSavedOnChangeOnCommitAndOnLeaving) {
    const auto saved = [] { return tables().read("QVSettingsFile.json"); };
    auto& settings = require<QVSettings>();
    settings.write("a", 1);
    // The third argument holds the save back: "b" is in memory only until the commit is notified.
    settings.write("b", 2, true);
    EXPECT_EQ(saved(), json(R"({"a":1})"));
    sharedBus().notify(kQVCommitDataToDisk);
    EXPECT_EQ(saved(), json(R"({"a":1,"b":2})"));

    // Writing null removes the key; this change is held back too, and leaving the game saves it.
    settings.write("a", nullptr, true);
    relaunch();
    EXPECT_EQ(require<QVSettings>().get(), json(R"({"b":2})"));
}

TEST_F(Settings, TheDatabaseFormKeepsValuesUnderConfiguredKeysOnly) {
    require<ConfigQVSettings>().entries = {{"it's", "on"}, {"level", "1"}};
    require<QVSettingsDB>().save("it's", "(off)");
    require<QVSettingsDB>().save("other", "x");
    relaunch();

    // "level" is missing from this configuration, so its "1" can only come from the database,
    // where the first launch put it.
    require<ConfigQVSettings>().entries = {{"it's", "on"}};
    EXPECT_EQ(require<QVSettingsDB>().load("it's"), "(off)");
    EXPECT_EQ(require<QVSettingsDB>().load("level"), "1");
    EXPECT_EQ(require<QVSettingsDB>().load("other"), std::nullopt);
    EXPECT_THAT(console,
                ElementsAre("ERROR: [QVSettings DB] Key: other not found. Verify config file."));
}

class Versions : public PersistenceTest {
protected:
    // Each launch comes 10 s after the last one, on the same data. The build info must be provided
    // before init compares its version with the stored one. Gives what init returns: false on a
    // fresh install, true afterwards.
    bool launchBuild(const char* version) {
        relaunch(10s);
        Runtime::current().provide<QVBuildSettingsInfo>(Json{{"version", version}});
        return require<QVVersion>().init();
    }

    DataFixture fixture(int version, bool works) {
        // The comma notes the run first and then returns works, so a failing fixture is noted as
        // well.
        return [=, this] { return ran.push_back(version), works; };
    }

    std::vector<int> ran;
};

TEST_F(Versions, AFreshInstallRunsItsSetupAndNoFixture) {
    versionConfig = {2, {{2, fixture(2, true)}}, {fixture(0, true)}};
    EXPECT_FALSE(launchBuild("1.0"));
    EXPECT_TRUE(require<QVVersion>().init());
    EXPECT_TRUE(require<QVVersion>().isFirstSession());
    EXPECT_EQ(require<QVVersion>().getVersion(), 2);

    EXPECT_TRUE(launchBuild("1.0"));
    EXPECT_TRUE(launchBuild("1.1"));
    EXPECT_FALSE(require<QVVersion>().isFirstSession());
    // The install time stays that of the first launch, 10 s after the epoch, though two more
    // launches followed.
    EXPECT_EQ(require<QVVersion>().getInstallTime(), (kEpoch + 10s).count());
    EXPECT_THAT(*require<QVVersion>().getInstallLocalDateTime(), testing::StartsWith("2026-06-0"));
    EXPECT_THAT(takeHits(), ElementsAre("Install 1.0", "Update 1.1"));
    EXPECT_THAT(ran, ElementsAre(0));
}

TEST_F(Versions, AFailedFixtureStopsTheMigrationUntilTheNextLaunch) {
    require<QVSettings>().write(kQVVersionNumber, 1);
    versionConfig = {5, {{2, fixture(2, true)}, {4, fixture(4, false)}}};
    launchBuild("2.0");
    // Fixture 2 ran and 4 failed, so the version stops at 3, the last one before the failed step.
    EXPECT_EQ(require<QVVersion>().getVersion(), 3);
    EXPECT_THAT(takeFaults(), ElementsAre("Fixture #4 failed!"));
    EXPECT_THAT(takeHits(), ElementsAre("Update 2.0"));
    EXPECT_EQ(require<QVVersion>().getInstallTime(), std::nullopt);

    // Starting from 3, the next launch runs 4 again but not 2.
    versionConfig.fixtures[4] = fixture(4, true);
    launchBuild("2.0");
    EXPECT_THAT(ran, ElementsAre(2, 4, 4));

    versionConfig.version = 2;
    launchBuild("2.0");
    EXPECT_EQ(require<QVVersion>().getVersion(), 5);
    EXPECT_THAT(console, ElementsAre(HasSubstr("update version is older")));
}

TEST_F(Versions, AFixtureOrSetupStepByNameIsTakenFromItsModule) {
    const auto defineModules = [this] {
        require<QVRequire>().defineValue<FixtureModule>("Fixtures.Two",
                                                        {{"run", fixture(2, true)}});
        require<QVRequire>().defineValue<SetupModule>("Setup",
                                                      {{"init", [this] { ran.push_back(0); }}});
    };
    // A setup step that its module lacks, here "other", is passed over, whereas a fixture that its
    // module lacks throws, as the end of the test shows.
    versionConfig = {2,
                     {{2, FixtureByName{"Fixtures.Two", "run"}}},
                     {SetupByName{"Setup", "init"}, SetupByName{"Setup", "other"}}};
    relaunch();
    defineModules();
    require<QVVersion>().init();
    require<QVSettings>().write(kQVVersionNumber, 1);
    require<QVVersion>().init();
    EXPECT_THAT(ran, ElementsAre(0, 2));

    EXPECT_THAT(
        [] {
            require<QVVersion>().loadFixture(FixtureByName{"Fixtures.Two", "go"});
        },
        testing::ThrowsMessage<AssertionError>(
            "ERROR : QVVersion : loadFixture - load method go not found!"));
}

}  // namespace
}  // namespace qv
