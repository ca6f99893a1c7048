#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/display/PictureBands.hpp"

namespace engine {

/// A picture that can be drawn. Only its size is known until its pixels are first needed, and its
/// copy on the graphics card goes when it does.
class Texture {
public:
    /// Makes the pixels. What it throws is reported, and the picture is then blank.
    using Source = std::function<Pixels()>;

    /// Reads the same pixels in bands, for a picture that is worth not holding whole.
    using BandSource = std::function<std::unique_ptr<PictureBands>()>;

    /// What the renderer keeps of a texture.
    struct Upload {
        virtual ~Upload() = default;
    };

    /// `density` is the number of pixels to a content unit. `picture` names the pixels when
    /// every texture of that name has the same ones, as the file of a shipped picture does.
    Texture(PixelSize size, Source source, double density = 1, BandSource bands = {},
            std::string picture = {})
        : size_(size),
          density_(density),
          source_(std::move(source)),
          bands_(std::move(bands)),
          picture_(std::move(picture)) {}

    PixelSize pixelSize() const { return size_; }
    Size contentSize() const { return {size_.width / density_, size_.height / density_}; }

    Pixels load() const;

    /// Empty when the pixels may be this texture's alone.
    const std::string& picture() const { return picture_; }

    /// Null when the picture is only to be had whole. May throw what the band source throws.
    std::unique_ptr<PictureBands> loadInBands() const { return bands_ ? bands_() : nullptr; }

    /// The colour at a point from (0, 0) to (1, 1), not premultiplied. The pixels stay in memory
    /// from then on.
    Color sample(Vec2 uv) const;

    std::unique_ptr<Upload>& upload() const { return upload_; }

private:
    PixelSize size_;
    double density_;
    Source source_;
    BandSource bands_;
    std::string picture_;
    mutable std::optional<Pixels> sampled_;
    mutable std::unique_ptr<Upload> upload_;
};

/// The texture coordinates of a whole picture.
constexpr Bounds kWholeTexture{0, 0, 1, 1};

}  // namespace engine
