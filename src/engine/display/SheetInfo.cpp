/*
 * Reads sprite sheet descriptions from JSON into frames that can be found by position or by name.
 * Loading goes through a cache keyed by file name, so later calls for the same file share one
 * immutable object. Any failure while reading surfaces as an error that names the file.
 */
#include "engine/display/SheetInfo.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

struct LoadedSheetInfos {
    std::map<std::string, Ref<const SheetInfo>> byFile;
};

class SheetReader {
public:
    explicit SheetReader(const std::string& file) : file_(file) {}

    SheetInfo read() const {
        const auto text = require<Files>().read(file_, Directory::resource);
        if (!text) fail("missing");
        // Unreadable JSON becomes a null value, so that it fails below, at the required numbers,
        // like any other damaged sheet.
        const Json sheet = parseJson(*text).value_or(Json());
        std::vector<SheetFrame> frames;
        for (const Json& frame : asList(field(sheet, "frames"))) {
            frames.push_back(readFrame(frame));
        }
        return {std::move(frames),
                {number(sheet, "sheetContentWidth"), number(sheet, "sheetContentHeight")}};
    }

private:
    SheetFrame readFrame(const Json& record) const {
        SheetFrame frame{asText(field(record, "name")).value_or(""), number(record, "x"),
                         number(record, "y"), number(record, "width"), number(record, "height")};
        // `sourceWidth` alone decides whether the frame was trimmed; once it is there, the other
        // three source values are required too.
        if (!field(record, "sourceWidth").is_null()) {
            frame.source = {number(record, "sourceX"), number(record, "sourceY"),
                            number(record, "sourceWidth"), number(record, "sourceHeight")};
        }
        return frame;
    }

    double number(const Json& record, std::string_view key) const {
        const auto value = asNumber(field(record, key));
        if (!value) fail("damaged");
        return *value;
    }

    [[noreturn]] void fail(std::string_view how) const {
        throw FileError(fmt::format("the sheet description {} is {}", file_, how));
    }

    // A reference, so a reader must not outlive the name it was given.
    const std::string& file_;
};

}  // namespace

// With an untrimmed width of 100, a source x of 10 and a stored width of 60, the box runs from -40
// to 20. An untrimmed frame comes out centred on 0.
Bounds SheetFrame::drawnBox() const {
    const double left = (source ? source->x : 0) - size().width / 2;
    const double top = (source ? source->y : 0) - size().height / 2;
    return {left, top, left + width, top + height};
}

SheetInfo::SheetInfo(std::vector<SheetFrame> frames, Size contentSize)
    : frames_(std::move(frames)), contentSize_(contentSize) {
    for (int index = 0; const SheetFrame& frame : frames_) {
        // When names repeat, `emplace` keeps the first frame's index, while the count still moves
        // on, so later indices stay in step with `frames_`.
        frameIndex_.emplace(frame.name, index++);
    }
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex_.find(name);
    if (found == frameIndex_.end()) return std::nullopt;
    return found->second;
}

const SheetFrame* SheetInfo::findFrame(std::string_view name) const {
    const auto index = getFrameIndex(name);
    // Points into `frames_`, so it is valid only while this object lives.
    return index ? &frames_[*index] : nullptr;
}

Ref<const SheetInfo> loadSheetInfo(const std::string& file) {
    // The lookup makes a null entry for a new file. If reading throws, the entry stays null, and
    // the next call tries again.
    auto& info = require<LoadedSheetInfos>().byFile[file];
    if (!info) info = std::make_shared<SheetInfo>(SheetReader(file).read());
    return info;
}

}  // namespace engine
