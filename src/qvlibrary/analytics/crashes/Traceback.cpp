#include "qvlibrary/analytics/crashes/Traceback.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/util/QVString.hpp"

namespace qv {
namespace {

constexpr auto kNone = std::string_view::npos;

using Halves = std::pair<std::string_view, std::string_view>;

void stripHomeFolders(std::string& line) {
    constexpr std::string_view kHome = "/Users/";
    constexpr std::string_view kEngineFolder = "/Engine/";
    for (auto start = line.find(kHome); start != kNone; start = line.find(kHome, start + 1)) {
        const auto stretch = std::string_view(line).substr(start, line.find('<', start) - start);
        const auto folder = stretch.rfind(kEngineFolder);
        if (folder != kNone) line.replace(start, folder + kEngineFolder.size(), "engine/");
    }
}

/// Splits at the last separator that leaves text on both sides.
std::optional<Halves> splitAtLast(std::string_view text, std::string_view separator) {
    if (text.size() < separator.size() + 2) return std::nullopt;
    const auto at = text.rfind(separator, text.size() - separator.size() - 1);
    if (at == kNone || at == 0) return std::nullopt;
    return Halves{text.substr(0, at), text.substr(at + separator.size())};
}

/// The two sides of "something:12".
std::optional<Halves> splitLineNumber(std::string_view text) {
    const auto halves = splitAtLast(text, ":");
    if (!halves || halves->second.find_first_not_of("0123456789") != kNone) return std::nullopt;
    return halves;
}

/// "function <file:12>" becomes "function file:12".
std::string withoutBrackets(std::string_view location) {
    if (location.ends_with('>')) {
        const auto inner = location.substr(0, location.size() - 1);
        for (auto bracket = inner.rfind('<'); bracket != kNone;
             bracket = bracket == 0 ? kNone : inner.rfind('<', bracket - 1)) {
            if (splitLineNumber(inner.substr(bracket + 1))) {
                return std::string(inner).erase(bracket, 1);
            }
        }
    }
    return std::string(location);
}

CrashStackFrame parseFrame(std::string_view text) {
    if (const auto halves = splitAtLast(text, ": in ")) {
        CrashStackFrame frame{std::string(halves->first), 0, withoutBrackets(halves->second)};
        if (const auto place = splitLineNumber(halves->first)) {
            const auto [file, digits] = *place;
            frame.file = file;
            std::from_chars(digits.data(), digits.data() + digits.size(), frame.line);
        }
        return frame;
    }
    if (const auto halves = splitAtLast(text, ": ")) {
        return {std::string(halves->first), 0, std::string(halves->second)};
    }
    return {};
}

}  // namespace

std::vector<CrashStackFrame> parseTraceback(std::string_view traceback) {
    auto lines = QVString::split(traceback, "\n");
    std::erase(lines, "");
    const auto heading = std::ranges::find_if(
        lines, [](const std::string& line) { return line.find("stack traceback:") != kNone; });
    if (heading != lines.end()) lines.erase(lines.begin(), std::next(heading));

    std::vector<CrashStackFrame> frames;
    for (auto& line : lines) {
        if (platform().ios) stripHomeFolders(line);
        frames.push_back(parseFrame(std::string_view(line).substr(1)));  // After its tab.
    }
    return frames;
}

}  // namespace qv
