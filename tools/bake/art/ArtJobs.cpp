#include "bake/art/ArtJobs.hpp"

#include <algorithm>
#include <map>

#include "bake/art/Kit.hpp"
#include "bake/picture/GamePng.hpp"
#include "bake/picture/Svg.hpp"
#include "bake/picture/Variants.hpp"

namespace bake {
namespace {

using Paths = std::vector<Path>;

struct Folder {
    Paths kit;  ///< The files whose names start with "_", which only this folder's drawings share.
    Paths drawings;
};

Paths joined(Paths first, const Paths& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Job sheetJob(const std::string& name, const Paths& kitFiles, const Paths& files) {
    return {.name = name, .inputs = joined(kitFiles, files), .run = [=](const Output& output) {
                const Kit kit(kitFiles);
                std::vector<Drawing> drawings;
                for (const Path& file : files) {
                    for (Frame& frame : kit.draw(file)) {
                        drawings.push_back(std::move(frame.drawing));
                    }
                }
                writeSheet(output, name, drawings);
            }};
}

void writePicture(const Output& output, const Path& folder, const Frame& frame) {
    const std::string name = (folder / frame.drawing.name).lexically_normal().string();
    const Bitmap image = blaming(frame.drawing.source, [&] {
        return renderSvg(frame.drawing.svg, frame.scale.value_or(kFinestScale));
    });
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
        const Path place = file.parent_path().lexically_relative(art);
        if (file.extension() != ".svg" || *place.begin() == "rigs") continue;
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
        const Paths kit = joined(shared, folder.kit);
        if (place.string().ends_with("-sheet")) {
            if (folder.drawings.empty()) continue;
            jobs.push_back(sheetJob(place.string(), kit, folder.drawings));
            continue;
        }
        for (const Path& file : folder.drawings) {
            jobs.push_back(pictureJob(place, kit, file));
        }
    }
    return jobs;
}

}  // namespace bake
