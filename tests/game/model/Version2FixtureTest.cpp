/*
 * Checks the step that brings a version 1 save to version 2. installVersion1() lets the current
 * game save real clients, then edits the table back to the old form and sets the stored version to
 * 1. The tests then run the step through QVVersion or directly, and look at the saved table, the
 * loaded clients and the experience granted.
 */
#include "ModelTest.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/model/Version2Fixture.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVVersion.hpp"

namespace game {
namespace {

class Version2FixtureTest : public ModelTest {
protected:
    /// Leaves three completed clients and one in training, as version 1 saved them.
    void installVersion1() {
        completeClients(3);
        takeOnClient();
        // The relaunch saves the clients, so that there is a table to edit.
        relaunch();

        Json table = savedTable();
        // Swaps the look for the old key and drops the experience, which the old form lacked.
        const auto age = [](Json& client, const char* skin) {
            client.erase("skinAnimation");
            client["skin"] = skin;
            client["goal"].erase("experience");
        };
        age(table["completedCases"][0], "female_type12");
        age(table["completedCases"][1], "male_type20");
        age(table["completedCases"][2], "male_type21");
        age(table["currentCases"]["1"], "male_type3");
        writeDocument(kCaseSaveFileName, toJsonText(table));
        require<QVSettings>().write(kQVVersionNumber, 1);
    }

    static double experience() { return require<PlayerLevelManager>().getCurrentExperience(); }
};

TEST_F(Version2FixtureTest, RenamesTheLooksAndGrantsExperienceForPastClients) {
    installVersion1();
    require<QVVersion>().init();
    EXPECT_EQ(require<QVVersion>().getVersion(), 2);
    // 50 for each of the three completed clients. The one still in training adds nothing yet.
    EXPECT_EQ(experience(), 150);
    EXPECT_FALSE(savedTable()["completedCases"][0].contains("skin"));
    // The manager counts from 1 and the JSON array from 0, so this is the client at index 0 above.
    EXPECT_EQ(manager().getCompletedCaseByIndex(1)->skinAnimation, "type12");
    EXPECT_EQ(manager().getCompletedCaseByIndex(2)->skinAnimation, "type20");
    // This look keeps its prefix, unlike the others.
    EXPECT_EQ(manager().getCompletedCaseByIndex(3)->skinAnimation, "male_type21");

    const CaseConfig& current = manager().getCase(1)->config();
    EXPECT_EQ(current.skinAnimation, "type3");
    EXPECT_EQ(current.goal.experience, 50);
    EXPECT_EQ(current.initialStatus.experience, 50);
}

TEST_F(Version2FixtureTest, AFailedWriteGrantsNothingAndIsTriedAgain) {
    installVersion1();
    const auto obstacle = require<Files>().path("CaseManagerData.json-new", Directory::documents);
    // A directory where the new file should go makes opening it fail.
    std::filesystem::create_directories(obstacle / "in the way");
    require<QVVersion>().init();
    // The version must stay at 1, or the next launch would not try again. As no experience was
    // granted either, the second try ends at 150 and not at more.
    EXPECT_EQ(require<QVVersion>().getVersion(), 1);
    EXPECT_EQ(experience(), 0);
    EXPECT_THAT(
        takeFaults(),
        testing::Contains(testing::HasSubstr("Failed to open 'CaseManagerData.json-new' as 'w'")));

    std::filesystem::remove_all(obstacle);
    relaunch();
    require<QVVersion>().init();
    EXPECT_EQ(experience(), 150);
}

TEST_F(Version2FixtureTest, WithoutAUsableFileItWritesAnEmptyOne) {
    EXPECT_TRUE(Version2Fixture::run());
    const Json empty = savedTable();
    EXPECT_EQ(empty["completedCases"], Json::array());

    // Valid JSON, but not a table. The old content is kept under the .damaged name before the
    // empty table replaces it.
    writeDocument(kCaseSaveFileName, "[7]");
    EXPECT_TRUE(Version2Fixture::run());
    EXPECT_EQ(savedTable(), empty);
    EXPECT_EQ(document("CaseManagerData.json.damaged"), "[7]");
    EXPECT_EQ(experience(), 0);
}

}  // namespace
}  // namespace game
