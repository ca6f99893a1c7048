#include <fstream>

#include <CLI/CLI.hpp>

#include "engine/base/Faults.hpp"
#include "gallery/Showing.hpp"

namespace gallery {
namespace {

struct Options {
    std::filesystem::path folder;
    std::vector<std::string> pages;
    std::pair<int, int> screen{640, 960};
};

std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (const PageEntry& entry : allPages()) {
        names.emplace_back(entry.name);
    }
    return names;
}

/// Throws when the page cannot be built or saved, or has run into a fault.
void savePage(const PageEntry& entry, const Options& options) {
    Showing showing(entry, {options.screen.first, options.screen.second});
    std::filesystem::create_directories(options.folder);
    const auto path = options.folder / fmt::format("{}.png", entry.name);
    std::ofstream file(path, std::ios::binary);
    file << encodePng(showing.takePicture()) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fmt::print("{}\n", path.string());

    const auto& faults = require<Faults>().all();
    if (!faults.empty()) throw std::runtime_error(faults.front());
}

bool savePages(const Options& options) {
    bool allSaved = true;
    for (const PageEntry& entry : allPages()) {
        if (!options.pages.empty() && std::ranges::count(options.pages, entry.name) == 0) continue;
        try {
            savePage(entry, options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", entry.name, error.what());
            allSaved = false;
        }
    }
    return allSaved;
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    gallery::Options options;
    CLI::App app("Shows each of the library's widgets and screens on a page of its own.");
    app.add_option("--save", options.folder, "Save the pages as PNG files in this folder")
        ->required();
    app.add_option("--screen", options.screen, "The device's pixels, as 640x960")
        ->delimiter('x')
        ->check(CLI::PositiveNumber);
    app.add_option("pages", options.pages, "These pages only")
        ->transform(CLI::IsMember(gallery::pageNames(), CLI::ignore_case));
    CLI11_PARSE(app, argc, argv);

    return gallery::savePages(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
