#pragma once

namespace desktop::stopSignals {

/// From now on SIGINT and SIGTERM are heard as a request to quit. The handler only notes it: the
/// host then ends the game as a quit does, saves first, on the game's thread. A read of input that
/// waits is cut short by either. The window leaves them to SDL, which makes its quit event of them.
void listen();

/// Whether either has come.
bool heard();

}  // namespace desktop::stopSignals
