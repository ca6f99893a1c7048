#pragma once

#include <iosfwd>

namespace desktop {

class Driver;

/// Runs a command a line and answers each with a line of JSON, until "quit" or the end of the
/// input; the game is closed by then. A bad command is answered with an error, and changes nothing.
void runScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace desktop
