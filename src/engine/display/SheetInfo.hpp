#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"

namespace engine {

/// Where one image lies in a sheet's picture, in base-size pixels.
struct SheetFrame {
    /// What a frame was before its transparent border was cut away.
    struct Source {
        double x = 0;  ///< Of the stored rectangle inside the untrimmed image.
        double y = 0;
        double width = 0;
        double height = 0;
    };

    std::string name;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::optional<Source> source;

    /// The untrimmed size.
    Size size() const { return source ? Size{source->width, source->height} : Size{width, height}; }

    /// The stored rectangle, measured from the centre of the untrimmed image.
    Bounds drawnBox() const;
};

/// The frames of a sprite sheet. One description serves every resolution of the picture.
class SheetInfo {
public:
    /// An empty `contentSize` stands for the picture's own.
    SheetInfo(std::vector<SheetFrame> frames, Size contentSize = {});

    const std::vector<SheetFrame>& frames() const { return frames_; }
    Size contentSize() const { return contentSize_; }

    /// The frame's position in `frames`, from 0.
    std::optional<int> getFrameIndex(std::string_view name) const;

    /// Null when the sheet has no such frame.
    const SheetFrame* findFrame(std::string_view name) const;

private:
    std::vector<SheetFrame> frames_;
    Size contentSize_;
    std::map<std::string, int, std::less<>> frameIndex_;
};

/// The description in a JSON file of the resources, read once. Throws a `FileError` when the file
/// is missing or damaged.
Ref<const SheetInfo> loadSheetInfo(const std::string& file);

}  // namespace engine
