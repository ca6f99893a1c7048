#pragma once

#include "desktop/launch/TemporaryFolder.hpp"

namespace support {

using desktop::TemporaryFolder;

}  // namespace support
