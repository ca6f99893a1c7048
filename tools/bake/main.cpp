/*
 * Command line of the baking tool, with one subcommand that runs the jobs for a resource folder
 * and one that draws a contact sheet. Parsing fills the option structures first, and only then
 * does the chosen command run. Failures end as lines on stderr and a failing exit status, whether
 * jobs report them or an exception brings them.
 */
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Jobs.hpp"
#include "bake/core/Digest.hpp"
#include "bake/core/Runner.hpp"
#include "bake/picture/ContactSheet.hpp"

namespace bake {
namespace {

// A variable that is set but empty counts as unset. With neither variable, the output "out/res"
// gives "out/bake-cache", beside the resource folder and not in it.
Path defaultCache(const Path& output) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return Path(cache) / "trimtide-bake";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return Path(home) / ".cache/trimtide-bake";
    }
    return output.parent_path() / "bake-cache";
}

int bakeResources(const Path& root, RunOptions options) {
    if (options.cache.empty()) options.cache = defaultCache(options.output);
    // Linux shows the running program under this path, so a rebuild that changes its bytes also
    // changes the version handed to the jobs' runner.
    options.version = Digest().add(readFile("/proc/self/exe")).hex();

    const RunReport report = runJobs(allJobs(root), options);
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    if (report.baked + report.fromCache > 0) {
        fmt::print("{} baked, {} taken from the cache\n", report.baked, report.fromCache);
    }
    // A single error fails the run, but only after all errors and the totals are printed.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    CLI::App app{"Turns the drawings, fonts and scores into the game's resource folder."};
    // Exactly one subcommand must be given, so below, whatever is not `resources` is `contact`.
    app.require_subcommand(1);

    bake::Path root;
    bake::RunOptions run{.threads = static_cast<int>(std::thread::hardware_concurrency())};
    CLI::App* resources = app.add_subcommand("resources", "Bring a resource folder up to date");
    resources->add_option("project", root, "The project's folder")->required();
    resources->add_option("output", run.output, "The resource folder")->required();
    resources->add_option("--cache", run.cache, "Where the results of jobs are kept");
    resources->add_option("-j,--jobs", run.threads, "How many jobs run at once");

    bake::ContactSheetOptions contact;
    CLI::App* show = app.add_subcommand("contact", "Lay out a baked sheet's frames to look at");
    show->add_option("sheet", contact.sheet, "The baked sheet's .json file")->required();
    show->add_option("output", contact.output, "The PNG to write")->required();
    show->add_option("--only", contact.only, "Only frames whose name matches this pattern");
    show->add_option("--zoom", contact.zoom, "Pixels for each base pixel");

    // The macro returns from `main` on a wrong argument or a call for help; the variables bound
    // above hold the user's values only after it.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*resources) return bake::bakeResources(root, run);
        bake::writeContactSheet(contact);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
