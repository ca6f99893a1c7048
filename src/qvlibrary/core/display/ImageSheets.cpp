/*
 * Turns module and picture paths into shared sheets, and sheets into images or frame indexes.
 * `scaledImageSheet` reads a description, `newImageSheet` pairs it with a picture, and
 * `imageFromImageSheet` picks a frame of the result. Sheets are shared through a cache keyed by
 * picture path alone, so two descriptions of one picture can't be in use side by side.
 */
#include "qvlibrary/core/display/ImageSheets.hpp"

#include <fmt/printf.h>

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/core/tables/WeakTable.hpp"

namespace qv {
namespace {

struct ImageSheetCache : WeakTable<std::string, const ImageSheet> {};

// Gives nothing for an unknown name or an index out of range, so the lookups by index that follow
// get a valid one. With 3 frames, 0 to 2 pass, while -1 and 3 don't.
std::optional<int> findFrame(const SheetInfo& info, const FrameId& frame) {
    if (const auto* name = std::get_if<std::string>(&frame)) return info.getFrameIndex(*name);
    const int index = std::get<int>(frame);
    if (index < 0 || index >= std::ssize(info.frames())) return std::nullopt;
    return index;
}

}  // namespace

Ref<const SheetInfo> scaledImageSheet(const std::string& modulePath) {
    std::string file = modulePath;
    std::ranges::replace(file, '.', '/');
    file += ".json";
    if (!require<Files>().exists(file, Directory::resource)) return nullptr;

    Ref<const SheetInfo> info;
    // `info` is assigned only once the load has finished, so a damaged file leaves it null.
    require<QVRequire>().attempt(modulePath, [&] { info = loadSheetInfo(file); });
    return info;
}

Ref<const ImageSheet> newImageSheet(const std::string& imagePath, Ref<const SheetInfo> info) {
    ensure(info, "ERROR : QVUtil : newImageSheet - sheetInfo could not be created");
    auto& cache = require<ImageSheetCache>();
    // On a hit `info` is dropped unused, yet a null one has already failed above, even for a
    // cached sheet.
    if (auto sheet = cache.get(imagePath)) return sheet;
    try {
        auto sheet = std::make_shared<const ImageSheet>(imagePath, std::move(info));
        cache.set(imagePath, sheet);
        return sheet;
    } catch (const FileError&) {
        fail("ERROR : QVUtil : newImageSheet - imageSheet could not be created");
    }
}

Ref<const ImageSheet> newImageSheet(const std::string& imagePath, const std::string& infoPath) {
    auto info = scaledImageSheet(infoPath);
    ensure(info, "ERROR : QVUtil : newImageSheet - sheetInfo could not be created");
    return newImageSheet(imagePath, std::move(info));
}

Ref<Image> imageFromImageSheet(const Ref<const ImageSheet>& sheet, const FrameId& frame,
                               TrimmedImage::Measure measure) {
    ensure(sheet, "ERROR : QVUtil : imageFromImageSheet - missing input ");
    const auto index = findFrame(*sheet->info(), frame);
    if (!index) return nullptr;
    // Only a frame with a `source` was trimmed; for the others `measure` has no effect.
    if (sheet->frame(*index).source) return make<TrimmedImage>(sheet, *index, measure);
    return make<Image>(sheet, *index);
}

Size imageFromImageSheetSize(const SheetInfo& info, std::string_view frameName) {
    const SheetFrame* frame = info.findFrame(frameName);
    ensure(frame, "ERROR : QVUtil : imageFromImageSheetSize - there is no frame '{}'", frameName);
    return frame->size();
}

// The result may be shorter than `names`, so positions in the two lists need not match.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& info,
                                                  const std::vector<std::string>& names) {
    std::vector<int> indexes;
    for (const auto& name : names) {
        if (const auto index = info.getFrameIndex(name)) indexes.push_back(*index);
    }
    return indexes;
}

std::vector<std::string> numberedImageNames(std::string_view format, int start, int finish,
                                            int increment) {
    ensure(increment != 0, "ERROR : QVUtil : numberedImageNames - the increment is 0");
    std::vector<std::string> names;
    // The sign of the increment picks the comparison: 5 to 1 by -2 gives 5, 3, 1, while 5 to 1 by
    // 1 gives an empty list.
    for (int number = start; increment > 0 ? number <= finish : number >= finish;
         number += increment) {
        names.push_back(fmt::sprintf(format, number));
    }
    return names;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& info, std::string_view format,
                                                    int start, int finish, int increment) {
    return frameIndexesFromImageSheetByName(info,
                                            numberedImageNames(format, start, finish, increment));
}

}  // namespace qv
