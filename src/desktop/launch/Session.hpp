#pragma once

#include <functional>

#include "desktop/launch/DataFolder.hpp"
#include "desktop/launch/Options.hpp"
#include "engine/base/AppSettings.hpp"
#include "engine/storage/Disk.hpp"

namespace desktop {

/// One launch, as the window and the driver both make it: a runtime with the files, the settings,
/// the device, its dialogs and the stand-ins. There is one at a time.
class Session {
public:
    /// Throws, before anything is written, when the settings or the data folder will not do. The
    /// host then provides what is its own (clocks, sound, a GL context) and calls `startGame`.
    explicit Session(Options options, std::shared_ptr<Disk> disk = nullptr);
    ~Session();

    void startGame();

    /// One step of the game, unless it is suspended or closed. Closes it if it has asked for that.
    void step();

    /// What the device does by itself while the game is suspended: reminders fall due.
    void idle();

    /// Lifts every finger, as the screen now belongs to something else.
    void suspend();
    void resume();

    /// Sends suspend and then exit, once. The runtime can still be read afterwards.
    void close();

    /// Called as the session closes, before it waits for the saves: a window goes then.
    std::function<void()> closing;

    bool closed() const { return closed_; }

    /// Neither suspended nor closed.
    bool running() const;

private:
    Options options_;
    AppSettings settings_;
    DataFolder dataFolder_;
    Runtime runtime_;
    bool closed_ = false;
};

}  // namespace desktop
