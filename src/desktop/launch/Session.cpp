#include "desktop/launch/Session.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace desktop {
namespace {

void send(SystemEvent::Type type) {
    require<Application>().send({type});
}

void reportStillOnTheWay(const Files& files, const std::vector<std::filesystem::path>& pending) {
    std::vector<std::string> names;
    for (const auto& path : pending) {
        const auto name = path.lexically_relative(files.dataFolder());
        names.push_back(name == "." ? "the data folder's names" : name.string());
    }
    qv::QVErrorAnalytics::sendErrorMessage(fmt::format(
        "Saves: not on the disk yet, left to the system for now: {}", fmt::join(names, ", ")));
}

using Clock = std::chrono::steady_clock;

/// A suspended game may be ended without a word, so what it saved goes to the disk first, as far
/// as the disk answers in time: what is left is with the system, and the next launch takes it up.
/// A file that is still failing is told of again.
void finishSaves(Clock::time_point deadline) {
    const auto& files = require<Files>();
    auto& writer = files.writer();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    const auto pending = writer.finish(std::max(left, std::chrono::milliseconds::zero()));
    writer.tellFailingAgain();
    qv::QVIO::reportLateFailures();
    if (!pending.empty()) reportStillOnTheWay(files, pending);
}

}  // namespace

Session::Session(Options options, std::shared_ptr<Disk> disk)
    : options_(std::move(options)),
      settings_(loadSettings(options_.settingsFile)),
      dataFolder_(options_.dataFolder) {
    returnLargeBuffersAtOnce();
    const auto& files =
        runtime_.provide<Files>(shippedResources(), dataFolder_.path(), std::move(disk));
    for (const auto& folder : dataFolder_.changedFolders()) {
        files.writer().flushFolder(folder);
    }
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
    finishSaves(Clock::now() + SaveWriter::kAtSuspend);
}

void Session::resume() {
    if (!closed_) send(SystemEvent::Type::resume);
}

void Session::close() {
    if (std::exchange(closed_, true)) return;
    if (closing) closing();
    const auto deadline = Clock::now() + SaveWriter::kAtExit;
    send(SystemEvent::Type::suspend);
    require<Files>().writer().finish(SaveWriter::kAtExit);
    send(SystemEvent::Type::exit);
    finishSaves(deadline);
}

bool Session::running() const {
    return !closed_ && !require<Application>().suspended();
}

}  // namespace desktop
