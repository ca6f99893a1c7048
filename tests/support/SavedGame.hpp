#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/driver/Driver.hpp"
#include "engine/base/Random.hpp"

namespace support {

/// What a player would miss if it were lost, flattened to one value a name.
using Saved = std::map<std::string, engine::Json>;

/// Read from the game that runs in this process, without building a service that it has not yet
/// built. Nothing when the saves are not loaded yet, which leaves them as they are on disk.
std::optional<Saved> savedNow();

/// Times are saved to the millisecond.
bool alike(const engine::Json& one, const engine::Json& other);

/// A value found after a relaunch that none of the states allowed has.
struct Loss {
    std::string name;
    std::string change;
};

/// The names that the states allowed have, and whose value found is that of none of them. What
/// only the launch brought is not counted.
std::vector<Loss> lost(const Saved& found, const std::vector<Saved>& allowed);

/// Plays as a careless player might: taps on buttons, texts and anywhere, waits, goes back,
/// suspends and skips time. A command is a line of the driver program.
class RandomPlayer {
public:
    explicit RandomPlayer(engine::Random& random) : random_(random) {}

    std::string choose(desktop::Driver& game);

    /// As the driver program does it.
    void apply(desktop::Driver& game, const std::string& command);

private:
    static std::string tapOn(engine::Vec2 point);

    engine::Random& random_;
    bool suspended_ = false;
};

/// Rounds of random play, each told by its seed, its number and the commands played when it fails.
class RandomRounds : public testing::Test {
protected:
    explicit RandomRounds(std::uint64_t seed) : seed_(seed) {}

    /// Until the saves are loaded and a screen is up.
    void settle(desktop::Driver& game);

    void expectNoFaults(const desktop::Driver& game, std::string_view which);

    [[noreturn]] void fail(std::string_view what);

    const std::uint64_t seed_;
    engine::Random random_{seed_};
    RandomPlayer player_{random_};
    int round_ = 0;
    std::vector<std::string> trail_;
};

}  // namespace support
