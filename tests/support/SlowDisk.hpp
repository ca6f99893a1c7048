#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Whether a fault only tells that a wait for the disk gave up. A slow disk is no fault of the
/// game's, whose bytes are with the system: what reached the disk is judged after a kill or a cut.
inline bool isSlowDiskNotice(std::string_view fault) {
    return fault.starts_with("Saves: not on the disk yet, left to the system for now: ");
}

/// The faults but those notices.
inline std::vector<std::string> faultsOfTheGame(std::vector<std::string> faults) {
    std::erase_if(faults, [](const std::string& fault) { return isSlowDiskNotice(fault); });
    return faults;
}

}  // namespace support
