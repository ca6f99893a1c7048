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
#include "engine/time/Frames.hpp"
#include "game/startup/Launch.hpp"

namespace desktop {
namespace {

void send(SystemEvent::Type type) {
    require<Application>().send({type});
}

}  // namespace

Session::Session(Options options)
    : options_(std::move(options)),
      settings_(loadSettings(options_.settingsFile)),
      dataFolder_(options_.dataFolder) {
    returnLargeBuffersAtOnce();
    runtime_.provide<Files>(shippedResources(), dataFolder_.path());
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
}

void Session::resume() {
    if (!closed_) send(SystemEvent::Type::resume);
}

void Session::close() {
    if (std::exchange(closed_, true)) return;
    send(SystemEvent::Type::suspend);
    send(SystemEvent::Type::exit);
}

bool Session::running() const {
    return !closed_ && !require<Application>().suspended();
}

}  // namespace desktop
