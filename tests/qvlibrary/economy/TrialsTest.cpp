/*
 * Checks how a credit refills in whole periods of elapsed time, on a clock that the tests move
 * forward and back. What a manager works on lies outside it: the credit balance, the time of the
 * last grant kept under the key, and the parameters. A test sets a balance, moves the clock with
 * skip or relaunch, and calls check, which turns the elapsed time into credit.
 */
#include <cmath>

#include "EconomyTest.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/economy/QVTrialsManager.hpp"
#include "qvlibrary/economy/trials/QVTrialsManagerDBPersistence.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

class TrialsTest : public EconomyTest {
protected:
    /// A manager whose credit was full until a moment ago.
    QVTrialsManager spentDownTo(double balance) {
        // Check has to see the full balance before it is lowered, so that the period counts from
        // this moment with nothing owed.
        credits().setCredits(params.trialsCredit, params.maxTrials);
        QVTrialsManager manager(params);
        manager.check();
        credits().setCredits(params.trialsCredit, balance);
        return manager;
    }

    QVTrialsManager::Params params{
        .key = "energy", .trialsCredit = "kCreditEnergy", .maxTrials = 10, .updateTime = 600s};
};

TEST_F(TrialsTest, WholePeriodsAwayAreGrantedAndTheRestIsDropped) {
    spentDownTo(5);
    // 1500 s hold two whole periods of 600 s, so 5 becomes 7; the other 300 s are lost, which
    // leaves three full periods, 1800 s, to the maximum of 10.
    relaunch(1500s);

    QVTrialsManager energy(params);
    energy.init();
    energy.check();
    EXPECT_EQ(energy.getCurrentTrials(), 7);
    EXPECT_EQ(energy.timeToMaxTrials(), 1800s);

    skip(599s);
    energy.check();
    EXPECT_EQ(energy.timeToUpdate(), 1s);
    skip(1s);
    energy.check();
    EXPECT_EQ(energy.getCurrentTrials(), 8);

    skip(24h);
    energy.check();
    EXPECT_EQ(energy.getCurrentTrials(), 10);
}

TEST_F(TrialsTest, ATimeThatCannotBeReadDamagesTheSettingsAndThePeriodBeginsNow) {
    // A text, a number too large for a time, and no object at all: each gives the same fault and
    // leaves the balance at 5.
    const Json damaged[] = {{{"lastUpdateTime", "soon"}}, {{"lastUpdateTime", 1e30}}, 5};
    for (const Json& stored : damaged) {
        relaunch();
        require<QVSettings>().write(params.key, stored);
        credits().setCredits(params.trialsCredit, 5);
        QVTrialsManager energy(params);
        energy.init();
        energy.check();
        EXPECT_EQ(energy.getCurrentTrials(), 5) << stored;
        EXPECT_EQ(energy.timeToUpdate(), 600s) << stored;
        EXPECT_THAT(takeFaults(),
                    testing::ElementsAre("QVSettingsFile: Table 'QVSettingsFile.json' is damaged."))
            << stored;
        require<Files>().remove("QVSettingsFile.json.damaged", Directory::documents);
    }

    // A record without a time is begun anew, in silence.
    relaunch();
    require<QVSettings>().write(params.key, Json::object());
    QVTrialsManager energy(params);
    energy.init();
    EXPECT_EQ(energy.timeToUpdate(), 600s);
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

// 2 + 10 passes the maximum of 10 and check leaves it there. A positive step never leads down to
// the maximum, hence the infinite time.
TEST_F(TrialsTest, BoughtEnergyStaysAboveTheMaximum) {
    auto energy = spentDownTo(2);
    EXPECT_EQ(energy.addCurrentTrials(10), 12);
    skip(1h);
    energy.check();

    EXPECT_EQ(energy.getCurrentTrials(), 12);
    EXPECT_EQ(energy.timeToUpdate(), 600s);
    EXPECT_TRUE(std::isinf(energy.timeToMaxTrials().count()));
}

TEST_F(TrialsTest, AGrantIsBoundedToTheMaximumAndPostedOnce) {
    auto energy = spentDownTo(9);
    std::vector<double> changes;
    const auto listener = sharedBus().listen(
        kCreditsChanged, [&](const CreditChange& change) { changes.push_back(change.newValue); });
    // Five periods would lead from 9 to 14, but a single change to 10 is posted. Setting 12 posts
    // itself, and update, unlike check, then brings the balance back to 10.
    skip(5 * 600s);
    energy.check();
    energy.update();
    credits().setCredits(params.trialsCredit, 12);
    energy.update();

    EXPECT_THAT(changes, testing::ElementsAre(10, 12, 10));
}

TEST_F(TrialsTest, TheTimeToABalanceCountsFullPeriodsFromNow) {
    params.trialsForUpdate = 2;
    auto energy = spentDownTo(5);
    skip(300s);

    // (8 - 5) / 2 is 1.5 periods of 600 s, so 900 s; the 300 s already waited are not taken off.
    EXPECT_EQ(energy.timeToTrials(8), 900s);
    EXPECT_TRUE(std::isinf(energy.timeToTrials(4).count()));

    const auto shared = std::make_shared<QVTrialsManager::Params>(params);
    QVTrialsManager first(shared);
    QVTrialsManager second(shared);
    // The parameters are shared, so second sees the new maximum: (20 - 5) / 2 * 600 s is 4500 s.
    first.setMaxTrials(20);
    EXPECT_EQ(second.timeToMaxTrials(), 4500s);
}

TEST_F(TrialsTest, AClockSetBackTakesNothingAndCanBeRepaired) {
    auto energy = spentDownTo(5);
    skip(-1000s);
    energy.check();
    EXPECT_EQ(energy.getCurrentTrials(), 5);
    // The last grant now lies 1000 s ahead, so the wait is 1000 + 600 s until the repair moves it
    // to the present.
    EXPECT_EQ(energy.timeToUpdate(), 1600s);

    const auto shift = energy.checkForNegativeTime(true);
    EXPECT_TRUE(shift.negative);
    EXPECT_EQ(shift.size, 1000s);
    EXPECT_EQ(energy.timeToUpdate(), 600s);
}

TEST_F(TrialsTest, ManagersOfOneKeyGrantAPeriodOnce) {
    QVTrialsManager first(params);
    QVTrialsManager second(params);
    first.check();
    EXPECT_TRUE(require<QVSettingsFile>().read("energy").is_null());

    skip(600s);
    first.check();
    second.check();

    EXPECT_EQ(second.getCurrentTrials(), 1);
}

TEST_F(TrialsTest, ANegativeStepDrainsToTheMinimum) {
    params.trialsForUpdate = -2;
    credits().setCredits(params.trialsCredit, 3);
    QVTrialsManager draining(params);
    EXPECT_EQ(draining.timeToMinTrials(), 900s);

    // Six periods of -2 would lead from 3 to -9, but the drain ends at 0.
    skip(1h);
    draining.check();

    EXPECT_EQ(draining.getCurrentTrials(), 0);
}

TEST_F(TrialsTest, TheDatabaseModelKeepsTheTimeInTheDeclaredClass) {
    EXPECT_THROW(QVTrialsManagerDBPersistenceModel{}, AssertionError);
    auto& rows = Runtime::current().provide<QVTrialsManagerPersistence>("Trials", &TrialsRow::id);
    rows.establish_connection(dataFolder.path() / "trials.db");
    rows.execute(sql::raw("CREATE TABLE trials (id TEXT PRIMARY KEY, lastUpdateTime INTEGER)"));
    params.persistenceModel = QVTrialsManagerDBPersistenceFactory::createDBPersistence(
        require<QVTrialsManagerDBPersistenceModel>().persistence);

    // Each manager here is a new one, so the time survives between these lines only in the table.
    // 1300 s give two grants and drop 100 s.
    QVTrialsManager(params).init();
    skip(1300s);
    QVTrialsManager(params).check();

    EXPECT_EQ(credits().getCredits(params.trialsCredit), 2);
    EXPECT_EQ(QVTrialsManager(params).timeToUpdate(), 600s);
    EXPECT_TRUE(require<QVSettingsFile>().read("energy").is_null());
}

}  // namespace
}  // namespace qv
