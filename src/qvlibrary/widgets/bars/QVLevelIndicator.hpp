#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

/// Shows a level on a line of markers, each empty or full. The first marker is on its origin.
class QVLevelIndicator : public Group {
public:
    struct MarkerStyle {
        ImageStyle emptyImage;
        ImageStyle fullImage;
    };

    /// The step from one marker to the next, or the length over which they all spread.
    struct Offset {
        double x = 0;
        double y = 0;
        std::optional<double> width;
        std::optional<double> height;
    };

    struct Params {
        std::vector<MarkerStyle> levels;
        Offset offset;
        int initialLevel = 1;
    };

    class Marker : public Group {
    public:
        explicit Marker(const MarkerStyle& style);

        void setFull(bool isFull);

        const Ref<DisplayObject> emptyImage;
        const Ref<DisplayObject> fullImage;
    };

    static Ref<QVLevelIndicator> newDiscreteIndicator(const Params& params) {
        return make<QVLevelIndicator>(params);
    }

    explicit QVLevelIndicator(const Params& params);

    /// That many markers are full, from the first.
    void setLevel(int level);

    const std::vector<Ref<Marker>>& markers() const { return markers_; }

private:
    std::vector<Ref<Marker>> markers_;
};

}  // namespace qv
