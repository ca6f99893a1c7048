#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/ImageSheet.hpp"

namespace engine {

/// A picture file or a sheet's frame. A trimmed frame measures and takes touches as if untrimmed.
class Image : public DisplayObject {
public:
    /// At the picture's base size. Throws a `FileError` when the file is missing or no picture.
    explicit Image(std::string file, Directory directory = Directory::resource);
    Image(std::string file, Size size, Directory directory = Directory::resource);

    /// Throws when the sheet has no such frame.
    Image(Ref<const ImageSheet> sheet, int frameIndex);
    Image(const Ref<const ImageSheet>& sheet, std::string_view frameName);

    /// Null for a picture file.
    const Ref<const ImageSheet>& sheet() const { return sheet_; }
    const SheetFrame* sheetFrame() const { return sheet_ ? &sheet_->frame(frameIndex_) : nullptr; }

    /// Shows another frame of the sheet, at that frame's size, stretched as the last one was.
    void showFrame(int frameIndex);

    std::optional<Bounds> localBounds() const override;
    void draw(Canvas& canvas) const override;
    std::vector<Description> describe() const override;

protected:
    void resize(std::optional<double> width, std::optional<double> height) override;

private:
    std::string file_;
    Ref<Texture> texture_;
    Ref<const ImageSheet> sheet_;
    int frameIndex_ = 0;
    Size naturalSize_;
    Size size_;
};

}  // namespace engine
