/*
 * Runs the gallery from the command line, either saving pages as PNG files or opening them in a
 * window. readOptions turns the arguments into Options, chosenPages narrows the full list by them,
 * and main then picks savePages or browse. In saving, each page gets a Showing of its own, and a
 * failure in one page does not stop the rest.
 */
#include <fstream>

#include <CLI/CLI.hpp>

#include "desktop/launch/CommandLine.hpp"
#include "engine/base/Faults.hpp"
#include "gallery/Browsing.hpp"
#include "gallery/Showing.hpp"

namespace gallery {
namespace {

struct Options {
    /// Absent when the pages are shown in a window.
    std::optional<std::filesystem::path> folder;
    // Empty means all pages.
    std::vector<std::string> pages;
    PixelSize screen = {640, 960};
};

std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (const PageEntry& entry : allPages()) {
        names.emplace_back(entry.name);
    }
    return names;
}

std::vector<PageEntry> chosenPages(const Options& options) {
    auto pages = allPages();
    // Keeps the order of allPages, whatever order the names were given in, and a name given twice
    // still yields one page. Names are compared exactly, which works because readOptions has
    // already brought them to the list's spelling.
    std::erase_if(pages, [&](const PageEntry& entry) {
        return !options.pages.empty() && std::ranges::count(options.pages, entry.name) == 0;
    });
    return pages;
}

/// Throws when the page cannot be built or saved, or has run into a fault.
void savePage(const PageEntry& entry, const Options& options) {
    // Lives until this function returns, so the launch is over before the next page begins its
    // own.
    Showing showing(entry, options.screen);
    std::filesystem::create_directories(*options.folder);
    const auto path = *options.folder / fmt::format("{}.png", entry.name);
    std::ofstream file(path, std::ios::binary);
    // The flush pushes the bytes out before the check below, which would otherwise miss a late
    // write error. A file that could not be opened fails the same check.
    file << encodePng(showing.takePicture()) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fmt::print("{}\n", path.string());

    // Looked at last, so a page with a fault leaves its picture behind for a look but still counts
    // as failed.
    const auto& faults = require<Faults>().all();
    if (!faults.empty()) throw std::runtime_error(faults.front());
}

void savePages(const Options& options) {
    bool allSaved = true;
    for (const PageEntry& entry : chosenPages(options)) {
        try {
            savePage(entry, options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", entry.name, error.what());
            allSaved = false;
        }
    }
    // Thrown only after the loop, so that one run reports every failing page and still ends in an
    // error.
    if (!allSaved) throw std::runtime_error("some pages have failed");
}

/// Nothing when "--help" has been answered. Throws for a bad option, before any page is made.
std::optional<Options> readOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Shows each of the library's widgets and screens on a page of its own.",
                 "trimtide-gallery");
    app.footer("Without --save it opens a window, in which Page Up and Page Down turn the pages.");
    app.add_option_function<std::string>(
           "--save",
           [&](const std::string& text) {
               if (text.empty()) throw std::invalid_argument("--save takes a folder, not \"\"");
               options.folder = text;
           },
           "Save the pages as PNG files in this folder")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--screen",
           [&](const std::string& text) { options.screen = desktop::parseScreenSize(text); },
           "The device's pixels (640x960), each side from 64 to 4096")
        ->type_name("WxH");
    // The transform replaces what was typed with the name in the list, so "bars" comes out as
    // "Bars" if that is how the page is listed. An unknown name is refused during parsing.
    app.add_option("pages", options.pages, "These pages only (all of them unless given)")
        ->type_name("PAGE")
        ->transform(CLI::IsMember(pageNames(), CLI::ignore_case));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    }
    return options;
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    return desktop::runProgram("trimtide-gallery", [&] {
        const auto options = gallery::readOptions(argc, argv);
        // Help has been printed, so there is nothing left to do.
        if (!options) return;
        if (options->folder) return gallery::savePages(*options);
        gallery::browse(gallery::chosenPages(*options), options->screen);
    });
}
