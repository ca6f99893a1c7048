#pragma once

#include "engine/display/SheetInfo.hpp"
#include "engine/display/Texture.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

/// A picture together with the description of its frames. Frames count from 0; asking for one that
/// is not there throws.
class ImageSheet {
public:
    ImageSheet(std::string file, Ref<const SheetInfo> info,
               Directory directory = Directory::resource);

    const std::string& file() const { return file_; }
    const Ref<const SheetInfo>& info() const { return info_; }
    const Texture& texture() const { return *texture_; }

    const SheetFrame& frame(int index) const;
    int indexOf(std::string_view frameName) const;

    /// The frame's stored rectangle in texture coordinates.
    Bounds uv(int index) const;

private:
    std::string file_;
    Ref<const SheetInfo> info_;
    Ref<Texture> texture_;
    Size contentSize_;
};

/// The sheet of a shipped picture, "X-sheet.png", whose description "X-sheet.json" lies beside it.
Ref<ImageSheet> loadImageSheet(const std::string& file);

}  // namespace engine
