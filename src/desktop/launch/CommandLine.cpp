/*
 * Turns command lines into option structs and refuses values that do not fit. Each reader starts
 * from the defaults, registers callbacks that write into its struct, and then parses, so an option
 * that is not given keeps its default. The callbacks get plain text and check it themselves, which
 * gives refusals one form. Bad options leave as exceptions, and runProgram() can turn those into a
 * printed line and a failing exit status.
 */
#include "desktop/launch/CommandLine.hpp"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace desktop {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 4096;
constexpr double kLatestEpoch = 1e11;

template <class Number>
std::optional<Number> wholeTextAs(std::string_view text) {
    // The whole text must be the number: "64px", " 64" and "+64" all give nothing, and so does a
    // number too large for its type.
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Never returns, so callers may use the checked value straight after it.
[[noreturn]] void refuse(std::string_view option, std::string_view wanted, std::string_view given) {
    throw std::invalid_argument(fmt::format("{} takes {}, not \"{}\"", option, wanted, given));
}

void addOption(CLI::App& app, const std::string& name, const std::string& valueName,
               const std::string& help, const std::function<void(const std::string&)>& read) {
    // `read` runs during app.parse(), not here. What it captures by reference must still exist by
    // then.
    app.add_option_function<std::string>(name, read, help)->type_name(valueName);
}

// The callbacks keep references to `options`, so the struct must stay where it is until parsing is
// over.
void addGameOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Trim Tide Sunvale " TRIMTIDE_VERSION);
    addOption(app, "--data-dir", "DIR", "Where the saved game is kept (your data folder)",
              [&](const std::string& text) { options.dataFolder = text; });
    addOption(app, "--screen", "WxH", "The device's pixels (640x960)",
              [&](const std::string& text) { options.screen = parseScreenSize(text); });
    addOption(app, "--store", "STORE", "google, apple, amazon or microsoft (google)",
              [&](const std::string& text) {
                  const auto store = qv::parseStore(text);
                  // An unknown store is refused, and does not fall back to the default.
                  if (!store) refuse("--store", "google, apple, amazon or microsoft", text);
                  options.store = *store;
              });
    app.add_flag("--simulator", options.simulator, "Behave as in a simulator, not on a device");
    app.add_flag("--debug", options.debug, "Run as a debug build");
    addOption(app, "--settings", "FILE",
              "JSON with hosts, keys and ids, laid over the shipped ones",
              [&](const std::string& text) { options.settingsFile = text; });
}

void addDriverOptions(CLI::App& app, DriverOptions& options) {
    addOption(app, "--seed", "N", "The seed of every random draw (1)",
              [&](const std::string& text) {
                  const auto seed = wholeTextAs<std::uint64_t>(text);
                  // The type is unsigned, so "-1" fails to parse and is refused here too.
                  if (!seed) refuse("--seed", "a whole number from 0", text);
                  options.seed = *seed;
              });
    addOption(app, "--epoch", "SECONDS", "The wall clock at launch (1780315200)",
              [&](const std::string& text) {
                  // Text that is no number becomes -1, and is then refused together with the
                  // negative times.
                  const double epoch = wholeTextAs<double>(text).value_or(-1);
                  // The negated form also refuses "nan", which std::from_chars reads as a number.
                  if (!(epoch >= 0 && epoch <= kLatestEpoch)) {
                      refuse("--epoch", "seconds since 1970", text);
                  }
                  options.epoch = Seconds(epoch);
              });
}

/// False when the program has nothing more to do.
bool parse(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::Success& answered) {
        // The library reports "--help" and "--version" by throwing a Success, and exit() prints
        // the text asked for. Real parse errors are not caught here and go on to the caller.
        app.exit(answered);
        return false;
    }
}

}  // namespace

std::optional<Options> readGameOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Trim Tide Sunvale: coach your clients into shape.", "trimtide");
    app.footer(
        "The mouse is a finger, and so is each of these keys:\n"
        "  A, D     the lower corners\n"
        "  Space    the centre\n"
        "  arrows   a swipe\n"
        "  C        circles round the pedals\n"
        "Esc is the back key.");
    addGameOptions(app, options);
    return parse(app, argc, argv) ? std::optional(options) : std::nullopt;
}

std::optional<DriverOptions> readDriverOptions(int argc, const char* const* argv) {
    DriverOptions options;
    CLI::App app("Plays Trim Tide Sunvale with no window, on a virtual clock.", "trimtide-drive");
    app.footer(
        "Reads a command a line from standard input, and answers each with a line of JSON:\n"
        "  wait MS, skip SECONDS, tap X Y, down ID X Y, move ID X Y, up ID X Y, back, suspend,\n"
        "  resume, open URL, screens, tree, dialog, answer N, shot FILE, stats, journal, faults,\n"
        "  quit");
    // DriverOptions is an Options too, so both programs share these options and their checks.
    addGameOptions(app, options);
    addDriverOptions(app, options);
    return parse(app, argc, argv) ? std::optional(options) : std::nullopt;
}

PixelSize parseScreenSize(const std::string& text) {
    // "640x960" is cut at index 3 into "640" and "960". In "640x960x2" the second part is "960x2",
    // which is no whole number, so it is refused.
    const auto cross = text.find('x');
    const auto side = [&](std::string_view digits) {
        // Text that is no number becomes 0, which is below the shortest side and so is refused by
        // the range check.
        const int pixels = wholeTextAs<int>(digits).value_or(0);
        // Without an "x" both parts are the whole text, since npos + 1 wraps round to 0. "640"
        // alone would then pass as 640 by 640, were `cross` not tested.
        if (cross == text.npos || pixels < kShortestSide || pixels > kLongestSide) {
            refuse("--screen", fmt::format("WxH, each from {} to {}", kShortestSide, kLongestSide),
                   text);
        }
        return pixels;
    };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

// Catches what derives from std::exception; anything else thrown passes through.
int runProgram(std::string_view name, const Action& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace desktop
