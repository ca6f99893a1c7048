/*
 * Checks how clients are taken on, ended, saved and read back, with their goals, credits, photos,
 * energy and reminders. Many tests change something, then relaunch or crash the game and compare
 * what the manager reads from its save. Others write a damaged save after a relaunch and before
 * they first ask for the manager, and look at what is kept, what is dropped and which fault is
 * told. Faults are taken out as they are checked, so a later check sees only new ones.
 */
#include <set>

#include "ModelTest.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "game/config/ReminderSignals.hpp"
#include "support/Commits.hpp"
#include "support/FullDisk.hpp"

namespace game {
namespace {

using namespace testing;

class CaseManagerTest : public ModelTest {
protected:
    /// The goals of many draws, none of which may repeat the one before unless it is the only one.
    static std::set<std::string> drawnGoals() {
        constexpr int kDraws = 200;
        std::vector<std::string> draws;
        draws.reserve(kDraws);
        for (int draw = 0; draw < kDraws; ++draw) {
            draws.push_back(manager().getRandomGoal().value().name);
        }
        std::set names(draws.begin(), draws.end());
        // Two equal draws in a row are allowed only if there is a single goal to draw. With one
        // name all 200 draws are equal, and with two or more no neighbours may be.
        EXPECT_EQ(std::ranges::adjacent_find(draws) != draws.end(), names.size() == 1);
        return names;
    }
};

TEST_F(CaseManagerTest, ANewClientComesRestedAndWithItsClockNotStarted) {
    EXPECT_THAT(manager().cases(), IsEmpty());
    EXPECT_FALSE(manager().getCurrentCase());

    const CaseConfig client = takeOnClient(2)->config();
    EXPECT_EQ(client.goal.name, "Tutorial1");
    EXPECT_EQ(client.goal.time, 1830s);
    EXPECT_EQ(client.goal.finalInterval,
              (GoalIntervals{Interval{12, 47}, Interval{12, 47}, Interval{164, 199}}));
    // Before the client is started, its first status is the goal itself, with nothing gained or
    // lost yet.
    EXPECT_EQ(client.initialStatus, client.goal);
    EXPECT_EQ(client.story.gender, Gender::male);
    EXPECT_THAT(client.name, MatchesRegex("[A-Za-z]+ [A-Za-z]+"));
    EXPECT_THAT(client.skinAnimation, MatchesRegex("type[0-9]+"));
    EXPECT_EQ(client.dietIndex, 2);
    // The deadline is missing until the client's game object starts, so a client that waits loses
    // no time.
    EXPECT_FALSE(client.deadline);
    EXPECT_EQ(credits().getCredits("kCreditEnergySlot2"), 10);
    EXPECT_EQ(credits().getCredits("kCreditShake4Slot2"), 1);
    // A current value that is already the final one still gets an interval around it: 7 becomes 2
    // to 12.
    EXPECT_EQ(CaseManager::getGoalIntervals({.current = {7, 7, 7}, .final = {7, 7, 7}}).fat,
              (Interval{2, 12}));
}

TEST_F(CaseManagerTest, EachOfANewClientsCreditsIsSavedAsItIsSet) {
    takeOnClient(1);
    const int before = support::commitsOf("tables.db");
    takeOnClient(2);
    // Only the commits that the second client brings are counted, as the first one came before the
    // count. Fewer than five would mean that some credits share a commit and could be lost
    // together.
    EXPECT_EQ(support::commitsOf("tables.db") - before, 5);
    relaunch();
    EXPECT_EQ(credits().getCredits("kCreditEnergySlot2"), 10);
    EXPECT_EQ(credits().getCredits("kCreditShake4Slot2"), 1);
}

TEST_F(CaseManagerTest, GoalsGoByTheNumberOfSuccesses) {
    takeOnClient();
    // A client who is given up adds no success, so the goal is still that of a beginner.
    manager().removeCurrentCase(false);
    EXPECT_THAT(drawnGoals(), ElementsAre("Tutorial1"));
    // Successes add up from step to step: the goals are drawn at 0, 1, 2, 7, 15 and 16 of them.
    completeClients(1);
    EXPECT_THAT(drawnGoals(), ElementsAre("Tutorial2"));
    completeClients(1);
    EXPECT_THAT(drawnGoals(), ElementsAre("Easy1", "Easy2", "Easy3"));
    completeClients(5);
    EXPECT_THAT(drawnGoals(), ElementsAre("Easy3", "EasyShort1"));
    completeClients(8);
    EXPECT_THAT(drawnGoals(), SizeIs(10));
    completeClients(1);
    EXPECT_THAT(drawnGoals(), AllOf(SizeIs(6), Each(StartsWith("Hard"))));
}

TEST_F(CaseManagerTest, RemoteTagsChooseAmongKnownTablesAndWrongOnesGiveTheDefaults) {
    remote.values = {{"kGoalDataFileName", "GoalData2"},
                     {"kEnergyConstants", {{"kMaxEnergy", 15}, {"kEnergyUpdateTime", 60}}}};
    // The upper end of 62 tells the other table from the default one, which gives 47 below.
    EXPECT_EQ(takeOnClient()->goal().finalInterval.cardio, (Interval{12, 62}));
    EXPECT_EQ(manager().getCase(1)->energyManagerConfig().updateTime, 60s);
    EXPECT_EQ(credits().getCredits("kCreditEnergySlot1"), 15);

    // A name that is no known table, a number in place of a name, a text in place of a number and
    // an update time of zero: each has to fall back to its default without harm to the rest.
    remote.values = {{"kGoalDataFileName", "../main"},
                     {"kDietDataFileName", 7},
                     {"kEnergyConstants", {{"kMaxEnergy", "many"}, {"kEnergyUpdateTime", 0}}}};
    relaunch();
    EXPECT_EQ(takeOnClient()->goal().finalInterval.cardio, (Interval{12, 47}));
    EXPECT_EQ(manager().getCase(1)->diet().name, "Mixed");
    EXPECT_EQ(manager().getCase(1)->energyManagerConfig().updateTime, 600s);
    EXPECT_EQ(credits().getCredits("kCreditEnergySlot1"), 10);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("wrong type")));
}

TEST_F(CaseManagerTest, AClientCanBeEndedFromItsOwnSignalAndOnlyASuccessIsKept) {
    const auto ending =
        sharedBus().listen(kDeadlineReached, [](bool won) { manager().removeCurrentCase(won); });
    for (const bool wins : {false, true}) {
        // A weak pointer, because a shared one would keep the client alive and hide a reference
        // that is left over.
        const std::weak_ptr client = takeOnClient();
        client.lock()->gameObject_start();
        if (wins) {
            client.lock()->addCardio(1);
            client.lock()->addMuscle(1);
            client.lock()->addFat(-1);
        }
        // The goal allows 1830 seconds, which is 30.5 minutes, so 31 minutes go past the deadline.
        skip(31min);
        wait(1s);
        EXPECT_TRUE(client.expired());
        EXPECT_FALSE(manager().currentCaseIndex());
        EXPECT_EQ(credits().getCredits("kCreditEnergySlot1"), 0);
        EXPECT_EQ(manager().getCompletedCasesCount(), wins ? 1 : 0);
    }
    // There is no current client any more, so this must change nothing; the single photo below
    // shows that it did not.
    manager().removeCurrentCase(true);
    EXPECT_THAT(photos, ElementsAre("characterPhoto1.png"));
    // Fat began at 200 and lost 1, which puts it on the upper edge of the interval from 164 to
    // 199.
    EXPECT_EQ(manager().getCompletedCaseByIndex(1)->goal.current.fat, 199);
    // Finished clients are counted from 1, so with one of them both 0 and 2 give nothing.
    EXPECT_FALSE(manager().getCompletedCaseByIndex(0) || manager().getCompletedCaseByIndex(2));
}

TEST_F(CaseManagerTest, ACrashLosesNothingOfAFinishedFrame) {
    // Each change is followed by one finished frame and a crash, so it has to reach the save by
    // itself, without help from a later change or an orderly end.
    const engine::Action changes[]{
        [] {
            completeClients(16);
            takeOnClient(3);
        },
        [] { manager().getCase(3)->gameObject_start(); },
        [] { manager().getCase(3)->addMuscle(1 / 3.0); },
        [] { manager().getCase(3)->setDietByIndex(5); },
        [] { manager().getCase(3)->setDisplayedBriefing(); },
        [] { manager().getCase(3)->addEquipment(EquipmentData::equipments()[1]); }};
    for (const engine::Action& change : changes) {
        change();
        // Copied before the crash, since the client it is read from does not survive.
        const CaseConfig before = manager().getCase(3)->config();
        step();
        crash();
        EXPECT_EQ(manager().getCase(3)->config(), before);
    }

    const Json saved = savedTable();
    EXPECT_EQ(saved["photoIndex"], 16);
    EXPECT_GE(saved["lastGoalIndex"], 11);
    EXPECT_EQ(saved["currentCases"]["3"]["equipments"][0]["attachments"][1],
              (Json{{"name", "running_shoes"}, {"slot", "shoes2"}}));

    manager().setCurrentCaseByIndex(3);
    // Ending a client has to last through a crash as well: the 16 finished ones become 17, and no
    // current one comes back.
    manager().removeCurrentCase(true);
    step();
    crash();
    EXPECT_THAT(manager().cases(), IsEmpty());
    EXPECT_EQ(manager().getCompletedCasesCount(), 17);
}

TEST_F(CaseManagerTest, ASaveOfTheClientsThatFailedIsMadeAgainOnceThereIsRoom) {
    takeOnClient(1);
    step();
    {
        // The disk is full only inside this block, so the save of this frame fails and later ones
        // have room again.
        const support::FullDisk disk(100);
        manager().getCase(1)->addMuscle(5);
        step();
    }
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("CaseManagerData.json-new")));
    const CaseConfig changed = manager().getCase(1)->config();
    // No client changes again, and nothing suspends the game.
    wait(1100ms);
    crash();
    EXPECT_EQ(manager().getCase(1)->config(), changed);
}

TEST_F(CaseManagerTest, AnUnreadableSaveIsKeptAside) {
    // A text that breaks off, one that is valid but no object, and an object whose clients are of
    // the wrong type.
    for (const char* text : {"{\"currentCases\": {", "[1, 2]", "{\"currentCases\": 7}"}) {
        writeDocument(kCaseSaveFileName, text);
        EXPECT_THAT(manager().cases(), IsEmpty());
        // Saving now would overwrite the unreadable text, so its copy must have been put aside
        // before.
        manager().save();
        EXPECT_EQ(document("CaseManagerData.json.damaged"), text);
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(kCaseSaveFileName)));
        // Without this the next round could find the copy of this one and pass by mistake.
        require<Files>().remove("CaseManagerData.json.damaged", Directory::documents);
        relaunch();
    }
}

TEST_F(CaseManagerTest, TheReadableClientsOfADamagedSaveStayWithTheirPhotos) {
    completeClients(3);
    takeOnClient(1);
    const std::string survivor = takeOnClient(2)->name();
    const std::string third = manager().getCompletedCaseByIndex(3)->name;
    relaunch();

    Json table = savedTable();
    // Progress that cannot be read costs the client its place, while the diet of 99 below is only
    // replaced by the default.
    table["currentCases"]["1"]["goal"]["current"]["fat"] = "lots";
    table["currentCases"]["2"]["dietIndex"] = 99;
    // Index 1 is the second finished client. With it gone, the third becomes the second, and its
    // photo has to move from number 3 to number 2.
    table["completedCases"][1] = nullptr;
    writeDocument(kCaseSaveFileName, toJsonText(table));
    writeDocument(characterPhotoName(3), "third");

    EXPECT_FALSE(manager().getCase(1));
    EXPECT_EQ(manager().getCase(2)->name(), survivor);
    EXPECT_EQ(manager().getCase(2)->dietIndex(), 2);
    EXPECT_EQ(manager().getCompletedCaseByIndex(2)->name, third);
    EXPECT_EQ(document(characterPhotoName(2)), "third");
    // Two finished clients are left, and the count of photos has to follow them down.
    EXPECT_EQ(savedTable()["photoIndex"], 2);
    // The copy holds the whole save as it was found, with the dropped clients still in it.
    EXPECT_EQ(document("CaseManagerData.json.damaged"), toJsonText(table));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("is damaged")));
}

TEST_F(CaseManagerTest, AValueThatCannotBeReadDamagesTheSaveAndTakesNoOtherClientWithIt) {
    struct Change {
        Json::json_pointer at;
        Json value;
        bool clientKept;  ///< Whether the client can be played on, with the default in its place.
    };
    // Values without which a client cannot be played, such as its time, progress, gender or name,
    // drop that client. The others give way to a default. Each is tried alone, in the save of
    // client 1, with client 2 as the witness that no more than this is lost.
    const Change changes[] = {
        {"/goal/time"_json_pointer, 1e308, false},
        {"/goal/time"_json_pointer, -5, false},
        {"/goal/current/fat"_json_pointer, 1e308, false},
        {"/goal/current/fat"_json_pointer, 0.5, false},
        {"/goal/finalInterval/fat/0"_json_pointer, "low", false},
        {"/story/gender"_json_pointer, "other", false},
        // Far longer than any text that the game writes, and laid out whole wherever it is shown.
        {"/name"_json_pointer, std::string(2000, 'x'), false},
        {"/story/text"_json_pointer, std::string(1025, 'x'), true},
        {"/energyCredit"_json_pointer, "kCreditEnergySlot1" + std::string(1025, '1'), false},
        {"/dietIndex"_json_pointer, 1e20, true},
        {"/dietIndex"_json_pointer, "4", true},
        {"/goal/reward"_json_pointer, "abc", true},
        {"/goal/storyType"_json_pointer, 3, true},
        {"/initialStatus/time"_json_pointer, nullptr, true},
        {"/displayedBriefing"_json_pointer, 1, true},
        {"/skinAnimation"_json_pointer, 99, true},
        {"/shakeCredits/0"_json_pointer, 5, true},
        {"/equipments"_json_pointer, Json::parse(R"([{"name": "nothing"}])"), true},
        {"/deadline"_json_pointer, "soon", true},
    };
    takeOnClient(1);
    const std::string other = takeOnClient(2)->name();
    relaunch();
    const Json saved = savedTable();
    for (const Change& change : changes) {
        // Each round starts from the undamaged save, so the damage of one does not reach the next.
        Json table = saved;
        table["currentCases"]["1"][change.at] = change.value;
        relaunch();
        writeDocument(kCaseSaveFileName, toJsonText(table));

        const std::string at = change.at.to_string();
        // Stops the test here, as the next line would go through a null pointer.
        ASSERT_TRUE(manager().getCase(2)) << at;
        EXPECT_EQ(manager().getCase(2)->name(), other) << at;
        const auto kept = manager().getCase(1);
        EXPECT_EQ(kept != nullptr, change.clientKept) << at;
        if (kept) {
            // The clients were taken on with diet 2, so this holds both for an untouched diet and
            // for a broken one that went back to its default.
            EXPECT_EQ(kept->dietIndex(), 2) << at;
            EXPECT_EQ(kept->config().skinAnimation.empty(), false) << at;
        }
        EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("is damaged"))) << at;
        EXPECT_EQ(document("CaseManagerData.json.damaged"), toJsonText(table)) << at;
        require<Files>().remove("CaseManagerData.json.damaged", Directory::documents);
    }

    // What the game itself may write.
    Json table = saved;
    // None of these may count as damage: a fraction of fat, a time that has run out, a missing
    // maxLevel and a deadline with parts of a second. The 0.5 further up is refused, while 1.5 is
    // a value the game can reach.
    table["currentCases"]["1"]["goal"]["current"]["fat"] = 1.5;
    table["currentCases"]["1"]["goal"]["time"] = 0;
    table["currentCases"]["1"]["goal"].erase("maxLevel");
    table["currentCases"]["1"]["deadline"] = 1.8e9 + 0.25;
    relaunch();
    writeDocument(kCaseSaveFileName, toJsonText(table));
    EXPECT_TRUE(manager().getCase(1));
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(CaseManagerTest, ATextThatIsNotUtf8DamagesTheSaveWhichIsKeptAsideAsItWas) {
    takeOnClient(1);
    const std::string other = takeOnClient(2)->name();
    relaunch();
    const std::string named = manager().getCase(1)->name();
    std::string text = toJsonText(savedTable());
    const auto at = text.find(named);
    // Without a match there would be no place to replace, and the rest of the test would say
    // nothing.
    ASSERT_NE(at, std::string::npos);
    // As a name typed in another encoding leaves it: "Hugo N\xf6vak".
    text.replace(at, named.size(), "Hugo N\xf6vak");
    relaunch();
    writeDocument(kCaseSaveFileName, text);

    EXPECT_FALSE(manager().getCase(1));
    EXPECT_EQ(manager().getCase(2)->name(), other);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(document("CaseManagerData.json.damaged"), text);
    // These three bytes are the replacement character. Its absence shows that the broken name was
    // dropped and not patched up in the new save.
    EXPECT_EQ(toJsonText(savedTable()).find("\xEF\xBF\xBD"), std::string::npos);
}

TEST_F(CaseManagerTest, AClientWhosePhotoCannotMoveUpIsLeftWithoutOneAndTheFaultIsTold) {
    completeClients(3);
    relaunch();
    Json table = savedTable();
    // Drops the second of three, so the third client has to move to place 2 and its photo with it.
    table["completedCases"][1] = nullptr;
    writeDocument(kCaseSaveFileName, toJsonText(table));
    // The photo of the client that is dropped, and in its place a folder that cannot be replaced.
    writeDocument(characterPhotoName(2), "second");
    writeDocument(characterPhotoName(3) + "/inner", "x");
    // Until then the photo is a draft, and a folder could be renamed to its name.
    require<Files>().writer().finish();

    EXPECT_EQ(manager().getCompletedCasesCount(), 2);
    // The photo of the dropped client has to go even though the move failed, or the client who is
    // now second would be shown with someone else's picture.
    EXPECT_FALSE(require<Files>().exists(characterPhotoName(2), Directory::documents));
    // The damaged save is told first, then the photo that could not be moved.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("is damaged"), HasSubstr("client 2")));
}

TEST_F(CaseManagerTest, ANewPhotoIsNumberedByItsClientsPlaceInTheHistory) {
    completeClients(2);
    // One count is too low and one too high. Both have to give way to the number of finished
    // clients, which is 3 in the first round and 4 in the second.
    for (const int counted : {0, 7}) {
        // As an older version may have left it.
        relaunch();
        Json table = savedTable();
        table["photoIndex"] = counted;
        writeDocument(kCaseSaveFileName, toJsonText(table));

        // Forgets the photos of earlier clients, so that only the new one is compared.
        photos.clear();
        completeClients(1);
        const int place = manager().getCompletedCasesCount();
        EXPECT_THAT(photos, ElementsAre(characterPhotoName(place)));
        manager().save();
        EXPECT_EQ(savedTable()["photoIndex"], place);
    }
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(CaseManagerTest, EnergyRefillsAcrossARelaunchAndAClockSetBackTakesNone) {
    const auto checkedEnergy = [] {
        // Made anew for each check, so the energy comes from what was saved and not from an object
        // that lived on.
        QVTrialsManager energy(manager().getCase(1)->energyManagerConfig());
        energy.init();
        energy.check();
        return energy.getCurrentTrials();
    };
    takeOnClient();
    EXPECT_EQ(checkedEnergy(), 10);
    credits().setCredits("kCreditEnergySlot1", 2);
    relaunch(35min);
    // One energy comes back every 600 seconds: 35 minutes hold three of these, and 2 + 3 = 5.
    EXPECT_EQ(checkedEnergy(), 5);
    relaunch(-24h);
    // With the clock a day back, the time that has passed is negative, and must not be turned into
    // a loss.
    EXPECT_EQ(checkedEnergy(), 5);
    relaunch(72h);
    // Three days would bring back far more than is missing, so the refill has to stop at 10.
    EXPECT_EQ(checkedEnergy(), 10);
}

TEST_F(CaseManagerTest, OneReminderSaysWhenAllEnergyIsBack) {
    const std::string first = takeOnClient(1)->name();
    takeOnClient(2);
    const auto remindersAt = [&](double energy1, double energy2) {
        credits().setCredits("kCreditEnergySlot1", energy1);
        credits().setCredits("kCreditEnergySlot2", energy2);
        sharedBus().notify(kScheduleLocalNotifications);
        // Hands over the reminders and leaves the list empty, so each call returns only its own.
        return std::exchange(reminders, {});
    };
    EXPECT_THAT(remindersAt(10, 10), IsEmpty());
    // Two energies are missing at 600 seconds each, which makes 1200. The first client, at exactly
    // 10, adds no wait.
    EXPECT_THAT(remindersAt(10, 8), ElementsAre(Reminder{"EnergyRestoredMultiple", "", 1200s}));
    // An energy of 25 lies above the full 10 and needs no refill. The reminder is then about the
    // first client alone, gives its name and comes after one step of 600 seconds.
    EXPECT_THAT(remindersAt(9, 25), ElementsAre(Reminder{"EnergyRestoredSingle", first, 600s}));
}

}  // namespace
}  // namespace game
