/*
 * Sorts the files under the art folder into jobs that bake sheets and single pictures. artJobs
 * first groups the drawings by folder, and sets apart the kit files that they draw on, then makes
 * one job for a sheet folder or one for each drawing elsewhere. A job does its reading and drawing
 * when it is run: it builds a Kit, draws the frames and writes them through its Output.
 */
#include "bake/art/ArtJobs.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "bake/art/Kit.hpp"
#include "bake/picture/GamePng.hpp"
#include "bake/picture/Svg.hpp"
#include "bake/picture/Variants.hpp"

namespace bake {
namespace {

using Paths = std::vector<Path>;

/// The file in a sheet's folder that gives the sheet its size.
constexpr std::string_view kLayoutFile = "_sheet.json";

struct Folder {
    Paths kit;  ///< The files whose names start with "_", which only this folder's drawings share.
    Paths drawings;
    std::optional<Path> layout;  ///< A sheet's `kLayoutFile`.
};

Paths joined(Paths first, const Paths& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The size in base pixels that a sheet's layout file gives, as {"width": 62, "height": 254}.
Size sheetSize(const Path& layout) {
    return blaming(layout, [&] {
        const auto record = nlohmann::json::parse(readFile(layout));
        const Size size{record.at("width").get<int>(), record.at("height").get<int>()};
        if (size.width <= 0 || size.height <= 0) {
            throw std::runtime_error("the width and the height must be above 0");
        }
        return size;
    });
}

Job sheetJob(const std::string& name, const Paths& kitFiles, const Folder& folder) {
    Paths inputs = joined(kitFiles, folder.drawings);
    // The layout counts as an input because the job reads it; each file that run reads has to be
    // in this list.
    if (folder.layout) inputs.push_back(*folder.layout);
    // The capture copies the name, the kit files and the folder, since the map in artJobs that
    // holds the folder is gone by the time the job runs.
    return {.name = name, .inputs = inputs, .run = [=](const Output& output) {
                const Kit kit(kitFiles);
                std::vector<Drawing> drawings;
                for (const Path& file : folder.drawings) {
                    for (Frame& frame : kit.draw(file)) {
                        drawings.push_back(std::move(frame.drawing));
                    }
                }
                if (!folder.layout) return writeSheet(output, name, drawings);
                const Size size = sheetSize(*folder.layout);
                blaming(*folder.layout, [&] { writeSheet(output, name, drawings, size); });
            }};
}

void writePicture(const Output& output, const Path& folder, const Frame& frame) {
    // Normalizing drops the "." that stands for the art folder itself, so "./logo" becomes "logo".
    const std::string name = (folder / frame.drawing.name).lexically_normal().string();
    const Bitmap image = blaming(frame.drawing.source, [&] {
        return renderSvg(frame.drawing.svg, frame.scale.value_or(kFinestScale));
    });
    // A drawing with its own scale gives one picture of that scale. The others are rendered once
    // at the finest scale, and writeVariants makes the rest from that bitmap.
    if (frame.scale) {
        output.write(name + ".png", gamePng(image));
    } else {
        writeVariants(output, name, image);
    }
}

Job pictureJob(const Path& folder, const Paths& kitFiles, const Path& file) {
    return {.name = (folder / file.filename()).lexically_normal().string(),
            .inputs = joined(kitFiles, {file}),
            .run = [=](const Output& output) {
                // One drawing can give several frames, so one job can write several pictures.
                for (const Frame& frame : Kit(kitFiles).draw(file)) {
                    writePicture(output, folder, frame);
                }
            }};
}

}  // namespace

std::vector<Job> artJobs(const Path& art) {
    Paths shared;
    std::map<Path, Folder> folders;
    for (const Path& file : filesUnder(art)) {
        // The path relative to the art folder serves as the key of the group, as the test for
        // sheets and as the place of the output. It is "." for files directly in that folder.
        const Path place = file.parent_path().lexically_relative(art);
        if (file.filename() == kLayoutFile && place.string().ends_with("-sheet")) {
            folders[place].layout = file;
            continue;
        }
        if (file.extension() != ".svg" || *place.begin() == "rigs") continue;
        // Only the first part of the path counts, so files at any depth below "shared" join the
        // kit of each folder.
        if (*place.begin() == "shared") {
            shared.push_back(file);
        } else if (file.filename().string().starts_with('_')) {
            folders[place].kit.push_back(file);
        } else {
            folders[place].drawings.push_back(file);
        }
    }

    std::vector<Job> jobs;
    for (const auto& [place, folder] : folders) {
        // Shared files come first because a Kit reads its files in order, so a folder's own kit
        // files can use the values and pieces that the shared ones define.
        const Paths kit = joined(shared, folder.kit);
        if (place.string().ends_with("-sheet")) {
            // A folder that holds just kit files or a layout has nothing to put on a sheet.
            if (folder.drawings.empty()) continue;
            jobs.push_back(sheetJob(place.string(), kit, folder));
            continue;
        }
        for (const Path& file : folder.drawings) {
            jobs.push_back(pictureJob(place, kit, file));
        }
    }
    return jobs;
}

}  // namespace bake
