#include <csignal>
#include <iostream>

#include "desktop/driver/Driver.hpp"
#include "desktop/driver/Script.hpp"
#include "desktop/launch/CommandLine.hpp"
#include "desktop/launch/StopSignals.hpp"

int main(int argc, char** argv) {
    // A reader that goes away ends the script, and the game still gets to save; so does a signal
    // to stop.
    std::signal(SIGPIPE, SIG_IGN);
    desktop::stopSignals::listen();
    return desktop::runProgram("trimtide-drive", [&] {
        const auto options = desktop::readDriverOptions(argc, argv);
        if (!options) return;
        desktop::Driver driver(*options);
        desktop::runScript(driver, std::cin, std::cout);
    });
}
