#pragma once

#include "qvlibrary/core/display/ImageSheets.hpp"

namespace qv {

/// The size for which full-screen background files are drawn.
struct BackgroundSize {
    double bgWidth = 512;
    double bgHeight = 384;
};

/// The scale at which a box of `wIn` by `hIn` fits inside `w` by `h`.
constexpr double fitProportion(double w, double h, double wIn, double hIn) {
    return wIn / w >= hIn / h ? w / wIn : h / hIn;
}

/// The scale at which a box of `wIn` by `hIn` covers `w` by `h`.
constexpr double fillProportion(double w, double h, double wIn, double hIn) {
    return wIn / w >= hIn / h ? h / hIn : w / wIn;
}

/// A frame scaled to cover the visible screen; the caller places it. Throws when there is no such
/// frame.
Ref<Image> bgImageFromImageSheet(const Ref<const ImageSheet>& sheet, const FrameId& frame);

/// A background file sized to cover the visible screen, and centred on it.
Ref<Image> bgImageFromImageName(const std::string& file);

}  // namespace qv
