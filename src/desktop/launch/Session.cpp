#include "desktop/launch/Session.hpp"

#include "desktop/launch/Devices.hpp"
#include "desktop/launch/LargeBuffers.hpp"
#include "desktop/launch/Settings.hpp"
#include "desktop/overlay/NativeViews.hpp"
#include "desktop/standins/StandIns.hpp"
#include "desktop/standins/services/Reminders.hpp"
#include "engine/base/Application.hpp"
#include "engine/base/Guarded.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "engine/time/Frames.hpp"
#include "game/startup/Launch.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace desktop {
namespace {

void send(SystemEvent::Type type) {
    require<Application>().send({type});
}

/// A suspended game may be ended without a word, so all that it saved goes to the disk first.
void finishSaves() {
    require<Files>().writer().finish();
    qv::QVIO::reportLateFailures();
}

}  // namespace

Session::Session(Options options, std::shared_ptr<Disk> disk)
    : options_(std::move(options)),
      settings_(loadSettings(options_.settingsFile)),
      dataFolder_(options_.dataFolder) {
    returnLargeBuffersAtOnce();
    runtime_.provide<Files>(shippedResources(), dataFolder_.path(), std::move(disk));
    runtime_.provide<AppSettings>(settings_);
    runtime_.provide<Screen>(options_.screen);
    runtime_.provide<DeviceInfo>(deviceFor(options_));
    installNativeViews();
    installStandIns();
}

// Display objects go first, while the modules that they refer to are still there.
Session::~Session() {
    require<Stage>().clear();
}

void Session::startGame() {
    require<Reminders>();  // Those of the last run go by the clock that the host has provided.
    game::Build build = game::shippedBuild();
    build.config.debug = options_.debug;
    build.store = qv::flagsOf(options_.store);
    build.simulator = options_.simulator;
    game::launch(build);
    send(SystemEvent::Type::start);
}

void Session::step() {
    if (running()) require<Frames>().step();
    if (require<Application>().exitRequested()) close();
}

void Session::idle() {
    if (!closed_ && !running()) guarded([] { require<Reminders>().deliverDue(); });
}

void Session::suspend() {
    if (!running()) return;
    require<Touches>().queueCancelAll();
    send(SystemEvent::Type::suspend);
    finishSaves();
}

void Session::resume() {
    if (!closed_) send(SystemEvent::Type::resume);
}

void Session::close() {
    if (std::exchange(closed_, true)) return;
    if (closing) closing();
    send(SystemEvent::Type::suspend);
    finishSaves();
    send(SystemEvent::Type::exit);
    finishSaves();
}

bool Session::running() const {
    return !closed_ && !require<Application>().suspended();
}

}  // namespace desktop
