#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/Prelude.hpp"
#include "engine/display/Pixels.hpp"
#include "engine/storage/Disk.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace desktop {

/// What the game and the driver are told on their command lines.
struct Options {
    std::optional<std::filesystem::path> dataFolder;  ///< The user's own when absent.
    PixelSize screen{640, 960};
    qv::Store store = qv::Store::google;
    bool simulator = false;
    bool debug = false;
    std::optional<std::filesystem::path> settingsFile;
};

/// The driver's defaults are fixed too, so that any run can be repeated.
struct DriverOptions : Options {
    std::uint64_t seed = 1;
    Seconds epoch{1780315200};  ///< The wall clock at launch: noon UTC on 1 June 2026.

    /// Where the saves are flushed; a test hands in one that sees what a power cut would keep.
    std::shared_ptr<engine::Disk> disk;
};

}  // namespace desktop
