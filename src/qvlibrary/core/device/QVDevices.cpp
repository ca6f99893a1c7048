#include "qvlibrary/core/device/QVDevices.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace qv {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr double kSmallestTabletInches = 7;
constexpr int kLastLowPrecisionGeneration = 4;

std::string lowerCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<int> numberAt(std::string_view text, std::size_t position) {
    if (position >= text.size() || kDigits.find(text[position]) == kDigits.npos) return {};
    int number = 0;
    std::from_chars(text.data() + position, text.data() + text.size(), number);
    return number;
}

/// The 10 of "iPhone10,3".
std::optional<int> hardwareGeneration(std::string_view architecture) {
    for (const std::string_view family : {"iPhone", "iPod"}) {
        const auto start = architecture.find(family);
        if (start == architecture.npos) continue;
        if (const auto generation = numberAt(architecture, start + family.size()))
            return generation;
    }
    return std::nullopt;
}

double diagonalInches(const DeviceInfo& device) {
    return std::hypot(device.displayWidthInches.value_or(1),
                      device.displayHeightInches.value_or(1));
}

}  // namespace

QVDevices::QVDevices(const DeviceInfo& device)
    : name(lowerCased(device.platformName)),
      iPad(device.model == "iPad" || device.model == "iPad Simulator"),
      kindle(device.model.starts_with("KF") || device.model == "Kindle Fire"),
      tablet(android ? diagonalInches(device) >= kSmallestTabletInches : iPad),
      simulator(device.simulator) {
    const auto generation = hardwareGeneration(device.architecture);
    shouldEnableHighP = generation ? *generation > kLastLowPrecisionGeneration : !android;

    const std::string& version = device.platformVersion;
    majorVersion = numberAt(version, version.find_first_of(kDigits)).value_or(0);
}

}  // namespace qv
