/*
 * Reads the options and, if that gives any, plays one game from window to main loop.
 */
#include "desktop/launch/CommandLine.hpp"
#include "desktop/window/MainLoop.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/base/Console.hpp"

namespace desktop {
namespace {

void play(const Options& options) {
    Window window("Trim Tide Sunvale", options.screen);
    // Declared after the window, so it is destroyed first, while the window still exists.
    Session session(options);
    window.attach();
    if (!AudioDevice::open()) printText("There is no sound device, so the game is silent.");
    session.startGame();
    MainLoop(window, session).run();
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    return desktop::runProgram("trimtide", [&] {
        if (const auto options = desktop::readGameOptions(argc, argv)) desktop::play(*options);
    });
}
