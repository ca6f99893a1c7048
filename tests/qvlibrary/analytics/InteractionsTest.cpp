/*
 * Checks the rules that decide when a prompt may appear, and the feedback and mail alerts that ask
 * the player something. Signals change stored usage values, conditions compare those values with
 * targets, and a rule that holds runs its action. The fixture registers a prompt named `Thanks`
 * that writes its parameters into `prompts`, so a test sees which actions ran and with what.
 * Alerts are answered through `FakeNative`, and their outcome is read from the analytics log and
 * the interaction signals.
 */
#include "AnalyticsTest.hpp"
#include "qvlibrary/analytics/feedback/QVFeedbackDialogue.hpp"
#include "qvlibrary/analytics/feedback/QVMailDialogue.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionCommonActions.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionGTMParser.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionManager.hpp"
#include "qvlibrary/analytics/interactions/QVInteractionUsageData.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "support/AnalyticsLog.hpp"
#include "support/FakeNative.hpp"

namespace qv {
namespace {

using namespace QVInteractionCommonActions;

class InteractionsTest : public AnalyticsTest {
protected:
    void onLaunch() override {
        AnalyticsTest::onLaunch();
        require<support::FakeNative>();
        // Actions refer to the prompt by this name. Its parameters are kept as JSON text, so a
        // plain value such as 7 shows up as `7`.
        require<QVRequire>().defineValue<Prompt>("Thanks", [this](const PromptParams& params) {
            prompts.push_back(toJsonText(params.values));
        });
    }

    static support::FakeNative& native() { return require<support::FakeNative>(); }

    // Buttons count from 1, and 0 closes the alert without a choice. The step afterwards lets the
    // answer take effect before the test looks at the outcome.
    void press(int button) {
        native().alerts.press(button);
        step();
    }

    std::vector<std::string> prompts;
};

TEST_F(InteractionsTest, ConditionsWeighWhatIsStored) {
    // Each row gives a condition, the stored value as JSON, the target and the expected result.
    // `greater` accepts equality, as 3 against 3 shows, and a missing number counts as 0.
    // `multiple` refuses both a stored 0 and a target of 0. A time of ...190 is just ten seconds
    // old while ...191 is not yet, and an unreadable time counts as long past. The version rows
    // are judged against the build's version code 9: a flag for 8 alone leaves 9 unflagged, but an
    // entry for 9 or 10, or no table, fails `flagVersion`.
    const std::tuple<Criterion::Condition, const char*, Json, bool> cases[] = {
        {condition::greater, "3", 3, true},
        {condition::greater, "null", 1, false},
        {condition::equals, "null", 0, true},
        {condition::equals, R"("gold")", "gold", true},
        {condition::multiple, "6", 3, true},
        {condition::multiple, "0", 3, false},
        {condition::multiple, "4", 0, false},
        {condition::timeDiffInSeconds, "1780315190", 10, true},
        {condition::timeDiffInSeconds, "1780315191", 10, false},
        {condition::timeDiffInDays, R"("damaged")", 1, true},
        {condition::flag, "0", true, true},
        {condition::flagVersion, R"({"8": true})", false, true},
        {condition::flagVersion, R"({"8": true, "9": true})", false, false},
        {condition::flagVersion, R"({"8": true, "10": false})", false, false},
        {condition::flagVersion, "null", false, false},
        {condition::flagOnCurrentVersion, R"({"8": true})", false, true},
        {condition::versionUpdate, "null", "8", true},
        {condition::versionUpdate, "null", 9, false}};
    for (const auto& [holds, stored, target, expected] : cases) {
        EXPECT_EQ(holds({{"name", json(stored)}}, "name", target), expected) << stored << target;
    }
}

TEST_F(InteractionsTest, AUsageValueThatCannotBeReadDamagesTheTableAndTakesNoOtherValueWithIt) {
    // One value of each accepted kind; the first case expects them back unchanged and no fault.
    const char* const kept = R"({"won": 2, "rated": true, "at": 1780315190.5, "asked": {"8": true},
                                 "version": "8"})";
    // `stored` is the whole file, `thank` is what should be readable for that one interaction, and
    // `damaged` tells whether a fault and a copy of the file are expected.
    struct Case {
        const char* stored;
        const char* thank;
        bool damaged;
    };
    // A bad value costs just itself: `won` stays 2 when `asked` or `version` is unreadable.
    // Version flags need numeric keys and boolean values, and `version` must be text holding a
    // number, so both 8 and "eight" are refused. When the entry or the whole file has the wrong
    // shape, nothing is left to read.
    const Case cases[] = {
        {R"({"thank": {"won": 2, "rated": true, "at": 1780315190.5, "asked": {"8": true},
                       "version": "8"}})",
         kept, false},
        {R"({"thank": {"won": "2"}, "other": {"won": 1}})", "{}", true},
        {R"({"thank": {"won": 2, "asked": {"8": "yes"}}})", R"({"won": 2})", true},
        {R"({"thank": {"won": 2, "asked": {"eight": true}}})", R"({"won": 2})", true},
        {R"({"thank": {"won": 2, "version": 8}})", R"({"won": 2})", true},
        {R"({"thank": {"won": 2, "version": "eight"}})", R"({"won": 2})", true},
        {R"({"thank": [2], "other": {"won": 1}})", "{}", true},
        {R"([{"thank": {"won": 2}}])", "{}", true},
    };
    for (const Case& each : cases) {
        relaunch();
        // The file has to be written after the relaunch and before the first request for the usage
        // data, which reads it.
        require<QVTableToDisk>().write(*parseJson(each.stored),
                                       "QVInteractionsUsageDataFileName.json");
        EXPECT_EQ(require<QVInteractionUsageData>().dataOf("thank"), json(each.thank))
            << each.stored;
        // The copy kept aside is the complete original document, including the entries that could
        // be read.
        EXPECT_EQ(takeKeptAside("QVInteractionsUsageDataFileName.json"),
                  each.damaged ? parseJson(each.stored) : std::nullopt)
            << each.stored;
        EXPECT_EQ(takeFaults(),
                  faultsOfReading("QVInteractionUsageData", "QVInteractionsUsageDataFileName.json",
                                  each.damaged))
            << each.stored;
    }
}

TEST_F(InteractionsTest, PerformsWithDefaultsAndHooksUntilItIsReset) {
    // Both criteria must hold: at least one `won` signal, and a version that differs from the
    // stored one, with target 1 standing in while nothing is stored.
    interactions().addInteraction(
        "thank",
        {.criteria = {{"won", {1, update::incremental, condition::greater, reset::incremental}},
                      {"updated", {.target = 1, .condition = condition::versionUpdate}}},
         .action = InteractionAction{"Thanks", json(R"({"alert": {"a": 1, "b": 2}})")},
         .afterAction = afterAction::updateVersion});
    interactions().notify(InteractionSignal("won"));
    // The reset takes back the signal just counted, so `won` is below its target of 1 and the rule
    // is refused.
    interactions().reset("thank");
    EXPECT_FALSE(interactions().perform("thank"));

    interactions().notify(InteractionSignal("won"));
    // Values given here are laid over the action's defaults key by key, also inside nested tables:
    // `a` becomes 5 while `b` keeps 2.
    EXPECT_TRUE(interactions().perform("thank", {.values = json(R"({"alert": {"a": 5}})")}));
    // Performing uses up what made the rule hold, so an immediate second attempt fails and
    // `prompts` gets one entry.
    EXPECT_FALSE(interactions().perform("thank"));
    EXPECT_THAT(prompts, ElementsAre(R"({"alert":{"a":5,"b":2}})"));

    EXPECT_FALSE(interactions().perform("other"));
    EXPECT_EQ(console.back(), R"(QVInteractionManager :: WARNING :: no such interaction "other".)");
}

TEST_F(InteractionsTest, RulesFromTagsOnlyChooseAmongKnownOperationsAndPrompts) {
    // The operation names in a tag are looked up in tables. This test maps `incremental` to
    // `update::value`, so the single signal carrying 2 stores 2 and reaches the target of 2. The
    // criterion `odd`, whose names are unknown, does not block the rule.
    const auto configs = QVInteractionGTMParser::newInteractionsConfig(
        {.gtmMacros = {{"kCaseConstants", true}, {"rule", json(R"({
            "action": {"config": "Anything.Else"},
            "criteria": {"won": {"target": 2, "update": "incremental", "condition": "greater"},
                         "odd": {"update": "unknown", "condition": "unknown"}}})")}},
         .actions = {.update = {{"incremental", update::value}}}});
    for (const auto& [id, rule] : configs)
        interactions().addInteraction(id, rule);

    // A macro that is just `true` becomes a rule without criteria, so it can be performed at once.
    EXPECT_TRUE(interactions().perform("kCaseConstants"));
    EXPECT_FALSE(interactions().perform("rule"));
    interactions().notify(InteractionSignal("won"), 2);
    EXPECT_TRUE(interactions().perform("rule"));
    // The rule counts as performed although its prompt does not exist; the missing prompt is
    // reported as a fault.
    EXPECT_THAT(takeFaults(), ElementsAre("QVInteraction: no prompt at 'Anything.Else'"));
}

TEST_F(InteractionsTest, TheFeedbackAlertRunsTheChosenAction) {
    QVFeedbackDialogue::Config dialogue{
        .title = "Title",
        .actions = {{"Fine", [&] { prompts.emplace_back("fine"); }}, {"More", "Thanks", 7}}};
    // Button 2 runs `More`, which hands 7 to the `Thanks` prompt, 0 closes the alert and runs
    // nothing, and 1 runs the callback of `Fine`.
    for (const int button : {2, 0, 1}) {
        QVFeedbackDialogue::show(dialogue);
        press(button);
    }
    EXPECT_THAT(prompts, ElementsAre("7", "fine"));
}

TEST_F(InteractionsTest, TheMailAlertReportsEachAnswer) {
    auto& log = require<support::AnalyticsLog>();
    std::string heard;
    auto& center = interactions().notificationCenter;
    center.add(InteractionSignals::acceptedMail, [&] { heard += "accepted "; });
    center.add(InteractionSignals::refusedMail, [&] { heard += "refused "; });

    QVMailDialogue::Config dialogue{.mailAlert = {.mail = {.subject = "Hi"}}};
    EXPECT_TRUE(QVMailDialogue::show(dialogue));
    EXPECT_THAT(native().alerts.open.at(0).buttons, ElementsAre("Not now.", "Let's do it!"));
    // Without a cancel text the alert has two buttons, so 1 is `Not now.` and reports `Later`.
    press(1);
    dialogue.mailAlert.mailCancelButton = "Never";
    // The cancel text adds a button in front. Now 0 closes the alert and reports `Later`, 1 is
    // `Never` and 3 is the accepting button. Postponing sends neither signal, so `heard` holds one
    // refusal and one acceptance, and one mail is opened.
    for (const int button : {0, 1, 3}) {
        QVMailDialogue::show(dialogue);
        press(button);
    }
    EXPECT_THAT(log.takeHits(), ElementsAre("QV-General|Mail Hi|Later", "QV-General|Mail Hi|Later",
                                            "QV-General|Mail Hi|Never", "QV-General|Mail Hi|Ok"));
    EXPECT_EQ(heard, "refused accepted ");
    EXPECT_EQ(native().popups.mails.size(), 1U);

    native().popups.unavailable = {Popups::Kind::mail};
    // Added this late so that the earlier dialogues cannot trigger it. It assigns instead of
    // appending, so `displayed` alone proves that the signal is sent even when no mail can be
    // written.
    center.add(InteractionSignals::displayedMailDialogue, [&] { heard = "displayed"; });
    dialogue.errorAlert = {.title = "Sorry"};
    EXPECT_FALSE(QVMailDialogue::show(dialogue));
    EXPECT_THAT(native().alerts.open.at(0).buttons, ElementsAre("Close"));
    EXPECT_EQ(heard, "displayed");
}

}  // namespace
}  // namespace qv
