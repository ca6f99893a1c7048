#pragma once

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The start-up that puts every service of the library in place at once: `require<QVLibrary>()`.
/// The build record, the store and the game's configuration modules must have been provided.
class QVLibrary {
public:
    QVLibrary();

private:
    Connections listeners_;
};

}  // namespace qv
