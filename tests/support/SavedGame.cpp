/*
 * Flattens the running game's credits, settings and clients into a map of names to JSON, and
 * compares such a map with the states that are allowed after a relaunch. It also drives random
 * play: `choose` gives the next command as text and `apply` carries it out, the two sharing
 * whether the game is suspended. The rounds step the game until its saves can be read, and turn a
 * failure into an exception that carries the seed, the round and the commands.
 */
#include "support/SavedGame.hpp"

#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/model/CaseJson.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/ModelTags.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "support/SlowDisk.hpp"

namespace support {

using namespace engine;

std::optional<Saved> savedNow() {
    const auto* credits = findModule<qv::QVCredits>();
    auto* settings = findModule<qv::QVSettings>();
    const auto* clients = findModule<game::CaseManager>();
    if (!credits || !settings || !clients) return std::nullopt;
    Saved saved;
    for (const auto& [name, balance] : credits->getAllCredits()) {
        // The prefixes keep a credit and a setting with the same key apart, and `lost` knows a
        // client by its prefix.
        saved["credit " + name] = balance;
    }
    // Some settings record the launch itself, and are written again at every one. So are the time
    // left to a client, which follows from the deadline each second, and the clock of a client's
    // energy while it is full.
    const auto recordsTheLaunch = [&](const std::string& key) {
        return key == "kQVRatingStatus" || key.starts_with("caseTime") ||
               (key.starts_with("kCreditEnergy") &&
                credits->getCredits(key) >= game::ModelTags::maxEnergy());
    };
    for (const auto& [key, value] : settings->get().items()) {
        if (!recordsTheLaunch(key)) saved["setting " + key] = value;
    }
    for (const auto& [slot, client] : clients->cases()) {
        saved[fmt::format("client {}", slot)] = game::toJson(client->config());
    }
    saved["clients completed"] = clients->getCompletedCasesCount();
    return saved;
}

bool alike(const Json& one, const Json& other) {
    constexpr double kClosest = 1e-3;
    // Numbers are compared by value whatever their JSON type, so 5 and 5.0004 are alike, while 5
    // and 5.002 are not.
    if (one.is_number() && other.is_number()) {
        return std::abs(one.get<double>() - other.get<double>()) < kClosest;
    }
    if (one.is_structured() && other.is_structured() && one.type() == other.type() &&
        one.size() == other.size()) {
        if (one.is_array()) {
            return std::ranges::equal(one, other, alike);
        }
        // The sizes are equal and keys are unique, so finding each key of one in the other proves
        // that both have the same keys.
        return std::ranges::all_of(one.items(), [&](const auto& entry) {
            return other.contains(entry.key()) && alike(entry.value(), other.at(entry.key()));
        });
    }
    return one == other;
}

// Works name by name: each value may match a different allowed state, so a mix of two of them is
// no loss. Names that only `found` has are not compared.
std::vector<Loss> lost(const Saved& found, const std::vector<Saved>& allowed) {
    std::set<std::string> names;
    for (const Saved& state : allowed) {
        for (const auto& entry : state) {
            names.insert(entry.first);
        }
    }
    // A missing name reads as null. A value gone from `found` is thus no loss if one of the
    // allowed states lacks it too.
    const auto valueOf = [](const Saved& state, const std::string& name) {
        const auto place = state.find(name);
        return place == state.end() ? Json() : place->second;
    };
    // The home screen gives a free slot a new client, with credits of its own.
    std::vector<std::string> drawnAnew;
    for (const auto& [name, value] : found) {
        // The space matters: "clients completed" must not pass for a slot.
        if (!name.starts_with("client ")) continue;
        const bool wasFree = std::ranges::any_of(
            allowed, [&](const Saved& state) { return valueOf(state, name).is_null(); });
        // A slot counts as drawn anew only if it was free in one allowed state and its client
        // matches none of them. A client that is merely back as it was is compared as usual.
        if (wasFree && std::ranges::none_of(allowed, [&](const Saved& state) {
                return alike(valueOf(state, name), value);
            })) {
            drawnAnew.push_back(name);
            // For "client 2" this adds "Slot2", and names that end in it are skipped below.
            // "Slot12" does not end in "Slot2", so the slots stay apart.
            drawnAnew.push_back("Slot" + name.substr(name.find(' ') + 1));
        }
    }
    std::vector<Loss> missing;
    // Without allowed states there are no names, so `allowed.back()` is not reached on an empty
    // list.
    for (const std::string& name : names) {
        if (std::ranges::any_of(drawnAnew, [&](const std::string& part) {
                return name == part || name.ends_with(part);
            })) {
            continue;
        }
        const auto valueIn = [&](const Saved& state) { return valueOf(state, name); };
        const Json value = valueIn(found);
        if (std::ranges::none_of(
                allowed, [&](const Saved& state) { return alike(valueIn(state), value); })) {
            // What was found, as a change from the last state allowed.
            missing.push_back(
                {name, fmt::format("{}: {} (from {})", name,
                                   toJsonText(Json::diff(valueIn(allowed.back()), value)),
                                   toJsonText(valueIn(allowed.back())).substr(0, 200))});
        }
    }
    return missing;
}

std::string RandomPlayer::choose(desktop::Driver& game) {
    // The order matters: a suspended game is only resumed, and an open dialog with buttons is
    // answered before anything else is tried.
    if (suspended_) return "resume";
    if (const Alert* dialog = game.dialog(); dialog && !dialog->buttons.empty()) {
        return fmt::format("answer {}",
                           random_.between(1, static_cast<int>(dialog->buttons.size())));
    }
    const auto things = game.tree();
    std::vector<Description> buttons;
    for (const Description& seen : things) {
        const bool isButton = seen.value.starts_with("bt_") || seen.value.ends_with("pressed");
        if (isButton || seen.kind == Description::Kind::text) buttons.push_back(seen);
    }
    const int draw = random_.between(1, 100);
    // Without buttons, draws of 1 to 45 fall through to the tap anywhere, which then takes every
    // draw up to 55.
    if (draw <= 45 && !buttons.empty()) return tapOn(random_.pick(buttons).bounds.center());
    if (draw <= 55) return tapOn({random_.uniform(0, 320), random_.uniform(0, 480)});
    if (draw <= 90) return fmt::format("wait {}", random_.between(16, 1500));
    if (draw <= 95) return "back";
    if (draw <= 98) return "suspend";
    return fmt::format("skip {}", random_.between(1, 7200));
}

std::string RandomPlayer::tapOn(Vec2 point) {
    // `apply` reads the point back from this text, so the tap lands where the command says: 123.46
    // is played as 123.5, and a replay hits the same point.
    return fmt::format("tap {:.1f} {:.1f}", point.x, point.y);
}

// An unknown verb does nothing. `suspended_` changes here and not in `choose`, so a command that
// is chosen but not applied leaves the player's state alone.
void RandomPlayer::apply(desktop::Driver& game, const std::string& command) {
    std::istringstream words(command);
    std::string verb;
    words >> verb;
    if (verb == "tap") {
        double x = 0;
        double y = 0;
        words >> x >> y;
        game.tap({x, y});
    } else if (verb == "wait") {
        int time = 0;
        words >> time;
        game.wait(Millis(time));
    } else if (verb == "skip") {
        int time = 0;
        words >> time;
        game.skip(Seconds(time));
    } else if (verb == "answer") {
        int button = 0;
        words >> button;
        game.answer(button);
    } else if (verb == "back") {
        game.back();
    } else if (verb == "suspend") {
        game.suspend();
        suspended_ = true;
    } else if (verb == "resume") {
        game.resume();
        suspended_ = false;
    }
}

void RandomRounds::settle(desktop::Driver& game) {
    // The count of screens is tested before `back()`, which needs a list that is not empty. After
    // 1200 steps without success the round fails.
    for (int steps = 0; savedNow() == std::nullopt || game.screens().size() < 2 ||
                        game.screens().back() == "QVContentLoading";
         ++steps) {
        if (steps == 60 * 20) fail(fmt::format("the game does not start: {}", game.screens()));
        game.step();
    }
}

void RandomRounds::expectNoFaults(const desktop::Driver& game, std::string_view which) {
    if (const auto faults = faultsOfTheGame(game.faults()); !faults.empty()) {
        fail(fmt::format("{} reports {}", which, faults));
    }
}

void RandomRounds::fail(std::string_view what) {
    throw std::runtime_error(fmt::format("seed {}, round {}: {}\nafter: {}", seed_, round_, what,
                                         fmt::join(trail_, ", ")));
}

}  // namespace support
