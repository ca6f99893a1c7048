/*
 * Reads commands line by line, finds each in a fixed table, runs it on the driver and writes one
 * JSON line in return. The handlers read their arguments in full before they touch the driver, and
 * report trouble by throwing; the loop in runScript() turns that into an error answer and goes on.
 * A handler returns only its own fields, or null, and answerLine() puts the outcome in front of
 * them.
 */
#include "desktop/driver/Script.hpp"

#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "desktop/driver/Arguments.hpp"
#include "desktop/driver/Driver.hpp"
#include "desktop/launch/StopSignals.hpp"

namespace desktop {
namespace {

/// To a thousandth, which is finer than any pixel or any timing.
double rounded(double value) {
    // 0.12345 becomes 123.45, then 123, then 0.123.
    return std::round(value * 1000) / 1000;
}

/// The last of a command's arguments: nothing is done until all of them have been read.
template <class Value>
Value last(Arguments& arguments, Value value) {
    // The value was already read when the call was made, so whatever is left now is one word too
    // many.
    arguments.finish();
    return value;
}

Json wait(Driver& driver, Arguments& arguments) {
    const Millis time(last(arguments, arguments.number()));
    // Checked here because Driver::wait() quietly does nothing for a negative time while the game
    // runs.
    if (time < 0ms) throw std::invalid_argument("game time cannot run backwards");
    driver.wait(time);
    return {};
}

Json skip(Driver& driver, Arguments& arguments) {
    driver.skip(Seconds(last(arguments, arguments.number())));
    return {};
}

Json tap(Driver& driver, Arguments& arguments) {
    driver.tap(last(arguments, arguments.point()));
    return {};
}

template <TouchPhase phase>
Json touch(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated. "down 1 20 30" must give finger 1 at (20, 30).
    const int finger = arguments.wholeNumber();
    driver.touch(phase, finger, last(arguments, arguments.point()));
    return {};
}

Json open(Driver& driver, Arguments& arguments) {
    driver.open(arguments.rest());
    return {};
}

Json answer(Driver& driver, Arguments& arguments) {
    driver.answer(last(arguments, arguments.wholeNumber()));
    return {};
}

Json shot(Driver& driver, Arguments& arguments) {
    // rest() keeps the blanks in a file name and leaves nothing behind, so finish() is not needed.
    driver.shot(arguments.rest());
    return {};
}

// Wraps a driver method without arguments as a plain function, which the command table can hold.
template <void (Driver::*action)()>
Json act(Driver& driver, Arguments& arguments) {
    arguments.finish();
    (driver.*action)();
    return {};
}

// The same for a query, whose fields become the answer.
template <Json (*fields)(Driver&)>
Json ask(Driver& driver, Arguments& arguments) {
    arguments.finish();
    return fields(driver);
}

Json screens(Driver& driver) {
    return {{"screens", driver.screens()}};
}

Json tree(Driver& driver) {
    // Starts as an array, so that an empty tree is answered with [] and not null.
    Json nodes = Json::array();
    for (const auto& [kind, value, box] : driver.tree()) {
        nodes.push_back(
            {{"bounds",
              {rounded(box.xMin), rounded(box.yMin), rounded(box.xMax), rounded(box.yMax)}},
             {nameOf(kind), value}});
    }
    return {{"nodes", std::move(nodes)}};
}

Json dialog(Driver& driver) {
    const Alert* open = driver.dialog();
    // No dialog is an answer, not an error: {"ok":true,"dialog":null}.
    if (!open) return {{"dialog", nullptr}};
    return {{"dialog",
             {{"title", open->title}, {"message", open->message}, {"buttons", open->buttons}}}};
}

Json stats(Driver& driver) {
    const Driver::Stats stats = driver.stats();
    return {{"nodes", stats.alive.nodes},
            {"timers", stats.timers},
            {"tweens", stats.tweens},
            {"listeners", stats.alive.listeners},
            {"textureBytes", stats.frame.textureBytes},
            {"drawCalls", stats.frame.drawCalls},
            {"quads", stats.frame.quads},
            {"drawMs", stats.drawTime.count()},
            {"stepMs", stats.meanStepTime.count()}};
}

Json journal(Driver& driver) {
    Json entries = Json::array();
    // Reading the journal empties it, so each entry is answered once.
    for (const auto& [service, call, args] : driver.journal()) {
        entries.push_back({{"service", service}, {"call", call}, {"args", args}});
    }
    return {{"entries", std::move(entries)}};
}

Json faults(Driver& driver) {
    return {{"faults", driver.faults()}};
}

struct Command {
    std::string_view name;
    Json (*run)(Driver&, Arguments&);  ///< Gives the answer's own fields, or null.
    // Whether the command still works after the game has closed. The others are refused then.
    bool outlastsGame = false;
};

// Named once, as runScript() compares against it to end its loop.
constexpr std::string_view kQuit = "quit";

// A new command needs a name of its own: the search stops at the first match.
constexpr Command kCommands[] = {
    {"wait", wait},
    {"tap", tap},
    {"down", touch<TouchPhase::began>},
    {"move", touch<TouchPhase::moved>},
    {"up", touch<TouchPhase::ended>},
    {"back", act<&Driver::back>},
    {"suspend", act<&Driver::suspend>},
    {"resume", act<&Driver::resume>},
    {"open", open},
    {"skip", skip},
    {"screens", ask<screens>},
    {"tree", ask<tree>},
    {"dialog", ask<dialog>},
    {"answer", answer},
    {"shot", shot},
    {"stats", ask<stats>},
    {"journal", ask<journal>, true},
    {"faults", ask<faults>, true},
    {kQuit, act<&Driver::quit>, true},
};

const Command& commandNamed(std::string_view name) {
    const auto* found = std::ranges::find(kCommands, name, &Command::name);
    if (found == std::end(kCommands)) {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
    }
    // The table is static, so the reference stays valid.
    return *found;
}

/// "ok" comes first, whatever the order of the other keys.
std::string answerLine(bool ok, const Json& fields) {
    // Null counts as empty, so a command without fields is answered with {"ok":true}.
    if (fields.empty()) return fmt::format(R"({{"ok":{}}})", ok);
    // The fields must be an object: its opening brace is cut off and its closing one ends the
    // line.
    return fmt::format(R"({{"ok":{},{})", ok, toJsonText(fields).substr(1));
}

}  // namespace

void runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool quit = false;
    // A signal to stop ends the script as its end would.
    for (std::string line;
         !quit && !stopSignals::heard() && answers && std::getline(commands, line);) {
        try {
            // Only views `line`, which stays unchanged until the next turn of the loop. A blank
            // line throws in word() and is answered as an error.
            Arguments arguments(line);
            const Command& command = commandNamed(arguments.word());
            if (driver.closed() && !command.outlastsGame) {
                throw std::runtime_error("the game has closed");
            }
            // The command has finished before anything is written, so one that throws leaves no
            // half answer. std::endl flushes, so that a program at the other end of a pipe gets
            // each answer at once.
            answers << answerLine(true, command.run(driver, arguments)) << std::endl;
            // Not reached when the command throws: "quit now" is refused, and the script goes on.
            quit = command.name == kQuit;
        } catch (const std::exception& error) {
            answers << answerLine(false, {{"error", error.what()}}) << std::endl;
        }
    }
    // Also runs after a "quit" that has closed the game already, so closing twice must do no harm.
    driver.quit();
}

}  // namespace desktop
