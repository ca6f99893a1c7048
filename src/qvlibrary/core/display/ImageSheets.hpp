#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/display/ImageSheet.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/display/TrimmedImage.hpp"

namespace qv {

/// A frame by its name, or by its index from 0.
using FrameId = std::variant<std::string, int>;

/// The sheet description of a module path: "assets.Home.Home-sheet" is the resource
/// "assets/Home/Home-sheet.json". Null when there is none, or, with a report, when it is damaged.
Ref<const SheetInfo> scaledImageSheet(const std::string& modulePath);

/// The sheet of a picture, whose description is its `info()`. While anything still uses the sheet
/// of that picture it is shared, whatever description a later caller passes.
Ref<const ImageSheet> newImageSheet(const std::string& imagePath, Ref<const SheetInfo> info);
Ref<const ImageSheet> newImageSheet(const std::string& imagePath, const std::string& infoPath);

/// A new image of a frame, on the stage; null when the sheet has no such frame. That of a trimmed
/// frame is a `TrimmedImage`.
Ref<Image> imageFromImageSheet(const Ref<const ImageSheet>& sheet, const FrameId& frame,
                               TrimmedImage::Measure measure = TrimmedImage::Measure::untrimmed);

/// The size of a frame before trimming. Throws when there is no such frame.
Size imageFromImageSheetSize(const SheetInfo& info, std::string_view frameName);

/// The indexes of the frames in the order given; an unknown name adds nothing.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& info,
                                                  const std::vector<std::string>& names);

/// A format such as "run%02d" applied to each number from `start` to `finish` inclusive.
std::vector<std::string> numberedImageNames(std::string_view format, int start, int finish,
                                            int increment = 1);

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& info, std::string_view format,
                                                    int start, int finish, int increment = 1);

}  // namespace qv
