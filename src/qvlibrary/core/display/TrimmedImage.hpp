#pragma once

#include "engine/display/Image.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The image of a frame whose transparent border was cut away. Setting its width or height sets the
/// size at which the remaining part is drawn, so scale it instead.
class TrimmedImage : public Image {
public:
    /// What its width, height and bounds tell.
    enum class Measure { untrimmed, drawn };

    TrimmedImage(Ref<const ImageSheet> sheet, int frameIndex, Measure measure)
        : Image(std::move(sheet), frameIndex), measure_(measure) {}

    double trimWidth() const { return drawnBox().width(); }
    double trimHeight() const { return drawnBox().height(); }

    std::optional<Bounds> localBounds() const override;

protected:
    void resize(std::optional<double> width, std::optional<double> height) override;

private:
    /// Where the part that was kept is drawn, around the middle of the untrimmed picture.
    Bounds drawnBox() const;

    Measure measure_;
};

}  // namespace qv
