#include <fstream>

#include <CLI/CLI.hpp>

#include "desktop/launch/CommandLine.hpp"
#include "engine/base/Faults.hpp"
#include "gallery/Browsing.hpp"
#include "gallery/Showing.hpp"

namespace gallery {
namespace {

struct Options {
    std::filesystem::path folder;
    std::vector<std::string> pages;
    std::string screen = "640x960";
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
    std::erase_if(pages, [&](const PageEntry& entry) {
        return !options.pages.empty() && std::ranges::count(options.pages, entry.name) == 0;
    });
    return pages;
}

/// Throws when the page cannot be built or saved, or has run into a fault.
void savePage(const PageEntry& entry, const Options& options) {
    Showing showing(entry, desktop::parseScreenSize(options.screen));
    std::filesystem::create_directories(options.folder);
    const auto path = options.folder / fmt::format("{}.png", entry.name);
    std::ofstream file(path, std::ios::binary);
    file << encodePng(showing.takePicture()) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fmt::print("{}\n", path.string());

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
    if (!allSaved) throw std::runtime_error("some pages have failed");
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    gallery::Options options;
    CLI::App app("Shows each of the library's widgets and screens on a page of its own.");
    app.footer("Without --save it opens a window, in which Page Up and Page Down turn the pages.");
    app.add_option("--save", options.folder, "Save the pages as PNG files in this folder");
    app.add_option("--screen", options.screen, "The device's pixels, as 640x960");
    app.add_option("pages", options.pages, "These pages only")
        ->transform(CLI::IsMember(gallery::pageNames(), CLI::ignore_case));
    CLI11_PARSE(app, argc, argv);

    return desktop::runProgram("trimtide-gallery", [&] {
        if (!options.folder.empty()) return gallery::savePages(options);
        gallery::browse(gallery::chosenPages(options), desktop::parseScreenSize(options.screen));
    });
}
