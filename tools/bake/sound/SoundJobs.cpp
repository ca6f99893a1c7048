/*
 * Makes a job for each sound source found under a folder. When run, a job reads the recipes of its
 * file and, one after another, mixes, encodes and checks them. One mixer serves the whole file.
 */
#include "bake/sound/SoundJobs.hpp"

#include <fmt/format.h>

#include "bake/sound/Measurement.hpp"
#include "bake/sound/Mixer.hpp"
#include "bake/sound/OggFile.hpp"
#include "bake/sound/RecipeReader.hpp"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

void bakeSounds(const Path& source, const Path& destination, const Output& output) {
    sound::Mixer mixer(kSoundFont);
    for (const sound::Recipe& recipe : sound::readRecipes(readFile(source))) {
        try {
            const Path file = output.file(destination / recipe.file);
            sound::writeOgg(file, mixer.mix(recipe));
            // The check reads the written file back, so it judges the sound after encoding, not
            // the mix.
            sound::checkQuality(sound::readOgg(file), recipe);
        } catch (const std::runtime_error& error) {
            // Adds which recipe failed; errors from reading the recipes arise outside this `try`.
            throw SourceError(source, fmt::format("{}: {}", recipe.file, error.what()));
        }
    }
}

}  // namespace

std::vector<Job> soundJobs(const Path& folder) {
    std::vector<Job> jobs;
    for (const Path& source : filesUnder(folder)) {
        if (source.extension() != ".sound") continue;
        const Path name = source.lexically_relative(folder);
        // Copies what it captures, since the job runs after the loop variables are gone.
        const auto run = [=](const Output& output) {
            blaming(source, [&] { bakeSounds(source, name.parent_path(), output); });
        };
        jobs.push_back({.name = name.string(), .inputs = {source}, .run = run});
    }
    return jobs;
}

}  // namespace bake
