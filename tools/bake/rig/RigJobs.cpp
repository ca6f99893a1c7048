/*
 * Makes a job of each rig file and bakes it when the job runs. bakeRig() draws the art for all
 * skins first, because every skeleton is written from it, then writes the skeletons and at last
 * the sheet with their frames. Paths inside a rig start from the folder of its file.
 */
#include "bake/rig/RigJobs.hpp"

#include <cctype>

#include "bake/rig/SkeletonFile.hpp"

namespace bake {
namespace {

std::string sheetName(std::string name) {
    // The name must not be empty, or at() throws: "medals" gives "Medals-sheet". The cast is
    // needed because toupper() is undefined for negative characters.
    name.at(0) = static_cast<char>(std::toupper(static_cast<unsigned char>(name.at(0))));
    return name + "-sheet";
}

/// A description may stand where it is needed, or in a file that is named there.
Description included(const Description& value, const Path& folder) {
    return value.is_string() ? readDescription(folder / value.get<std::string>()) : value;
}

RigArt artOf(const Description& rig, const Path& folder, const Path& sharedKit) {
    // The shared files come first in the kit, and the rig's own follow.
    std::vector<Path> kitFiles = filesUnder(sharedKit);
    std::vector<Path> drawings;
    for (const std::string name : member(rig, "drawings")) {
        for (const Path& file : filesUnder(folder / name)) {
            // A drawing whose file name starts with "_" joins the kit and is not cut out itself.
            if (file.extension() != ".svg") continue;
            (file.filename().string().starts_with('_') ? kitFiles : drawings).push_back(file);
        }
    }
    // A rig without skins gets one without values, since the skeletons take their values from the
    // first skin.
    const Description skins = rig.value("skins", Description{{"default", nullptr}});
    return drawRig(kitFiles, drawings, included(skins, folder), rig.value("sheet", ""),
                   rig.value("trim", false));
}

void bakeRig(const Output& output, const Path& file, const Path& sharedKit) {
    const Path folder = file.parent_path();
    const Description rig = readDescription(file);
    const Path destination = rig.at("folder").get<std::string>();
    const RigArt art = artOf(rig, folder, sharedKit);
    const Description looks = included(member(rig, "looks"), folder);

    for (const auto& [name, given] : member(rig, "skeletons").items()) {
        const Description skeleton = included(given, folder);
        const Description motion = included(skeleton.at("motion"), folder);
        output.write(destination / name, writeSkeleton(skeleton, motion, looks, art).dump());
    }
    // A rig may have no drawings, and then it needs no "sheet" either.
    if (!art.frames.empty()) {
        writeSheet(output, (destination / sheetName(rig.at("sheet"))).string(), art.frames);
    }
}

}  // namespace

std::vector<Job> rigJobs(const Path& art) {
    const Path sharedKit = art / "shared";
    std::vector<Job> jobs;
    for (const Path& file : filesUnder(art / "rigs")) {
        if (!file.string().ends_with(".rig.jsonc")) continue;
        // The whole folder is an input, as descriptions and drawings are looked up from there. The
        // job holds copies of its paths, because it outlives this loop.
        jobs.push_back({.name = file.lexically_relative(art).string(),
                        .inputs = {file.parent_path(), sharedKit},
                        .run = [=](const Output& output) {
                            blaming(file, [&] { bakeRig(output, file, sharedKit); });
                        }});
    }
    return jobs;
}

}  // namespace bake
