/*
 * Renders drawings at the finest scale, packs them into one picture and writes it with a JSON
 * index of its frames. Each drawing is rendered, trimmed if it asks for that, and collected beside
 * its index entry; after packing, the entries receive their places and are sorted by name. Places
 * and sizes in the index are in base pixels, and are multiplied by `kFinestScale` only to cut and
 * paste pixels.
 */
#include "bake/picture/Sheet.hpp"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/picture/Svg.hpp"
#include "bake/picture/Variants.hpp"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// In base pixels, and used both as the packing margin and as the width of the repeated edge. The
// edges thus fill the margins exactly and do not reach into a neighbour.
constexpr int kExtrusion = 1;
constexpr int kLongestTextureSide = 4096;

Size baseSize(const Bitmap& image) {
    return {image.width() / kFinestScale, image.height() / kFinestScale};
}

/// The base pixels that show something, and one more around them to keep a turned edge smooth.
Rect trimmedArea(const Bitmap& image) {
    const Rect visible = image.visibleBounds();
    // The start is rounded down and the end up, each then moved out by one but kept within the
    // image. At a scale of 4, visible pixels from 10 up to 21 give 10 / 4 - 1 = 1 and (21 + 3) / 4
    // + 1 = 7. A wholly transparent image has empty bounds at 0 and keeps one base pixel, so its
    // frame is not empty.
    const auto start = [](int edge) { return std::max(edge / kFinestScale - 1, 0); };
    const auto end = [](int edge, int limit) {
        return std::min((edge + kFinestScale - 1) / kFinestScale + 1, limit);
    };
    const int left = start(visible.x);
    const int top = start(visible.y);
    return {left, top, end(visible.x + visible.width, baseSize(image).width) - left,
            end(visible.y + visible.height, baseSize(image).height) - top};
}

}  // namespace

Atlas makeAtlas(const std::vector<Bitmap>& images, std::optional<Size> size) {
    std::vector<Size> sizes(images.size());
    std::ranges::transform(images, sizes.begin(), baseSize);
    // Packing in base pixels puts every frame on a multiple of `kFinestScale` in the finest
    // picture. The limit is divided likewise, so that the picture's sides stay within
    // `kLongestTextureSide`.
    Packing packing = size ? packInto(sizes, kExtrusion, *size)
                           : pack(sizes, kExtrusion, kLongestTextureSide / kFinestScale);

    Bitmap picture({packing.size.width * kFinestScale, packing.size.height * kFinestScale});
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Rect place = packing.places[i] * kFinestScale;
        picture.paste(images[i], place.x, place.y, kExtrusion * kFinestScale);
    }
    return {std::move(picture), std::move(packing)};
}

void writeSheet(const Output& output, const std::string& name, const std::vector<Drawing>& drawings,
                std::optional<Size> size) {
    std::set<std::string> names;
    std::vector<Bitmap> images;
    Json frames = Json::array();
    for (const Drawing& drawing : drawings) {
        // Used only to name the culprit in errors; a drawing without a source file is named by
        // sheet and drawing.
        const Path source = drawing.source.empty() ? Path(name) / drawing.name : drawing.source;
        if (!names.insert(drawing.name).second) {
            throw SourceError(source, fmt::format("the sheet has two frames \"{}\"", drawing.name));
        }
        Bitmap image = blaming(source, [&] { return renderSvg(drawing.svg, kFinestScale); });
        Json frame{{"name", drawing.name}};
        if (drawing.trim) {
            // The offset and the full size must be noted before the crop, which replaces the image
            // they are taken from. Untrimmed frames go without these fields.
            const Rect area = trimmedArea(image);
            frame.update({{"sourceX", area.x},
                          {"sourceY", area.y},
                          {"sourceWidth", baseSize(image).width},
                          {"sourceHeight", baseSize(image).height}});
            image = image.cropped(area * kFinestScale);
        }
        frames.push_back(std::move(frame));
        images.push_back(std::move(image));
    }

    const Atlas atlas = makeAtlas(images, size);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Entries, images and places match by index here, so this has to happen before the sort
        // below.
        const auto [x, y, width, height] = atlas.packing.places[i];
        frames[i].update({{"x", x}, {"y", y}, {"width", width}, {"height", height}});
    }
    // The frame index follows the names, whatever the order of the drawings.
    std::sort(frames.begin(), frames.end(), [](const Json& one, const Json& other) {
        return one.at("name").get<std::string>() < other.at("name").get<std::string>();
    });
    const Json data{{"sheetContentWidth", atlas.packing.size.width},
                    {"sheetContentHeight", atlas.packing.size.height},
                    {"frames", frames}};
    output.write(name + ".json", data.dump(1));
    writeVariants(output, name, atlas.picture);
}

}  // namespace bake
