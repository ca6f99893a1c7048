#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Runtime.hpp"
#include "engine/storage/Disk.hpp"
#include "engine/time/Duration.hpp"
#include "support/TemporaryFolder.hpp"

namespace support {

/// A runtime with no window, on an empty data folder and virtual clocks. The test fails if it
/// leaves a fault that it has not taken.
class EngineTest : public testing::Test {
protected:
    /// Noon UTC on 1 June 2026, the wall time of the first launch.
    static constexpr engine::Seconds kEpoch{1780315200};

    void SetUp() override { launch(kEpoch); }
    void TearDown() override { quit(); }

    /// Provides what a derived fixture needs, at every launch.
    virtual void onLaunch() {}

    /// Suspends and exits, then starts afresh on the same data folder after a time away.
    void relaunch(engine::Seconds away = {});

    /// The same, with a change to the data folder while the game is closed, as another program
    /// or a lost file would make it.
    void relaunch(const std::function<void()>& whileClosed);

    void step(int steps = 1);
    void wait(engine::Millis time);

    /// Moves the wall clock alone.
    void skip(engine::Seconds time);

    /// The faults since the last call.
    std::vector<std::string> takeFaults();

    /// The journal since the last call, as "service.call".
    std::vector<std::string> takeCalls();

    /// One service's part of the journal since the last call, as "call" or "call {args}".
    static std::vector<std::string> takeCallsOf(std::string_view service);

    /// Takes a plug-in away, as on a device that lacks it.
    static void removePlugin(const char* name);

    TemporaryFolder dataFolder;
    std::vector<std::string> console;

    /// Where the files are flushed from the next launch on; the system's own when null.
    std::shared_ptr<engine::Disk> disk;

private:
    void launch(engine::Seconds wallTime);
    void quit();
    void relaunch(engine::Seconds away, const std::function<void()>& whileClosed);

    std::optional<engine::Runtime> runtime_;
    std::size_t faultsTaken_ = 0;
};

}  // namespace support
