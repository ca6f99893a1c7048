/*
 * Runs whole scripts against the driver and compares the JSON lines that come back. Each command
 * gets one answer line, in order, so the tests pick answers by their index. The effects are
 * checked apart from the answers: frames counted, wall time, system events, touches that the game
 * heard and the picture written.
 */
#include <sstream>

#include <fmt/format.h>

#include "desktop/driver/Script.hpp"
#include "engine/base/Application.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"
#include "support/HostTest.hpp"

namespace desktop {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

class ScriptTest : public support::HostTest {
protected:
    // Feeds the text to the script runner as its input and splits the output into one string for
    // each answer.
    std::vector<std::string> run(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream answers;
        runScript(driver(), commands, answers);
        std::vector<std::string> lines;
        for (std::string line; std::getline(answers, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(ScriptTest, ABadCommandIsAnsweredAndChangesNothing) {
    const auto answers =
        run("fly\n\nwait\nwait -1\nwait nan\nwait 1e99\nwait 5 5\ntap 1\ntap 1 x\ntap 1 2 3\n"
            "down 1.5 2 3\nback now\nopen\nanswer 1\nshot /no/such/folder.png\nquit 1\n\xff\n");
    // There are 17 lines, counting the empty one, which is answered with an error like the rest.
    EXPECT_EQ(answers.size(), 17U);
    EXPECT_THAT(answers, Each(StartsWith(R"({"ok":false,"error":")")));
    // No refused wait may have let a frame pass.
    EXPECT_EQ(require<Frames>().count(), 0);
    // The quit with an argument was refused, so it is the end of the script that closes the game.
    EXPECT_TRUE(driver().closed());
}

TEST_F(ScriptTest, GameTimeAddsUpAndStandsStillWhileSuspended) {
    using Type = SystemEvent::Type;
    std::vector<Type> events;
    require<Application>().system.add(
        [&](const SystemEvent& event) { events.push_back(event.type); });
    // A wait of 25 ms is one and a half frames, and the two must add up to three. With the 60
    // frames of the first second, these waits give 63 of the 65 counted below. One line ends in a
    // carriage return, which has to be accepted.
    const auto answers =
        run("wait 1000\nwait 25\nwait 25\r\nsuspend\nwait 5000\ntap 1 1\nskip -60\n"
            "open trimtide://gift\ndown 7 1 1\nmove 7 2 2\nup 7 30 30\ntap 1 1\nquit\nwait 1000\n");
    // There are 14 commands but 13 answers, as nothing after quit is read.
    EXPECT_EQ(answers, std::vector<std::string>(13, R"({"ok":true})"));
    EXPECT_EQ(require<Frames>().count(), 65);
    // The 65 frames and the 5 suspended seconds move the clock forward, and the skip takes it back
    // by 60, which leaves it about 53.9 seconds before the epoch. The suspended wait adds time but
    // no frames.
    EXPECT_NEAR((wallTime() - options.epoch).count(), 65 / 60.0 + 5 - 60, 0.001);
    EXPECT_EQ(gameHeard, 6);
    EXPECT_THAT(events,
                ElementsAre(Type::suspend, Type::resume, Type::open, Type::suspend, Type::exit));
}

TEST_F(ScriptTest, ReadsWhatAPlayerSees) {
    // The handler notes its answer and then throws, so the script must find the note in the
    // journal and the exception among the faults, and still go on.
    require<Alerts>().show({"Title", "Message", {"No", "Yes"}, [](AlertAnswer answer) {
                                require<Journal>().note("test", "answered", {{"n", answer.button}});
                                throw std::runtime_error("oops");
                            }});
    // The space in the name shows that shot takes the rest of its line as the path.
    const auto picture = dataFolder.path() / "a shot.png";
    const auto answers =
        run(fmt::format("dialog\ntree\nanswer 3\nanswer "
                        "2\ndialog\njournal\njournal\nfaults\nstats\nshot {}\nscreens",
                        picture.string()));
    ASSERT_EQ(answers.size(), 11U);
    const auto fieldOf = [&](int line, const char* key) {
        return field(parseJson(answers[line]).value(), key);
    };

    EXPECT_EQ(toJsonText(fieldOf(0, "dialog")),
              R"({"buttons":["No","Yes"],"message":"Message","title":"Title"})");
    EXPECT_THAT(answers[1], testing::HasSubstr(R"({"bounds":[0,0,320,480],"shape":"rect"})"));
    EXPECT_THAT(answers[1], testing::HasSubstr(R"(],"text":"Yes"})"));
    // The dialog has two buttons, so answer 3 is refused and the dialog stays for answer 2.
    EXPECT_EQ(fieldOf(2, "ok"), false);
    EXPECT_EQ(answers[4], R"({"ok":true,"dialog":null})");
    EXPECT_THAT(answers[5],
                testing::HasSubstr(R"({"args":{"n":2},"call":"answered","service":"test"})"));
    // The first journal command emptied it.
    EXPECT_EQ(answers[6], R"({"ok":true,"entries":[]})");
    EXPECT_THAT(answers[7], testing::HasSubstr("oops"));
    for (const char* key : {"nodes", "listeners", "drawCalls", "quads", "drawMs", "stepMs"}) {
        EXPECT_GT(asNumber(fieldOf(8, key)), 0) << key;
    }
    EXPECT_EQ(readPictureSizeOfFile(picture), options.screen);
    EXPECT_TRUE(fieldOf(10, "screens").is_array());
    takeFaults();
}

TEST_F(ScriptTest, AGameThatHasClosedItselfOnlyTellsItsFaultsAndJournal) {
    // With no key listener left, nothing takes Back, and the game closes. After that, wait is
    // refused while faults still answers.
    require<Keys>().key.clear();
    EXPECT_THAT(run("back\nwait 1\nfaults\n"),
                ElementsAre(R"({"ok":true})", R"({"ok":false,"error":"the game has closed"})",
                            R"({"ok":true,"faults":[]})"));
}

}  // namespace
}  // namespace desktop
