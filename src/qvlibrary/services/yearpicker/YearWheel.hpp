#pragma once

#include "qvlibrary/services/yearpicker/QVContentYearPickerStylesheet.hpp"
#include "qvlibrary/widgets/scrollpages/LineMosaicSnapScroll.hpp"

namespace qv {

/// A wheel of this year and the hundred before it, oldest on top, with an arrow at each end. It
/// runs from the moment it is built, and opens on a placeholder.
class YearWheel : public Group {
public:
    using Pages = ScrollPages<LineMosaic, LineMosaicSnapScroll>;

    /// The placeholder stands before the year of birth of a player of `targetAge`. The years are
    /// a child of `owner`, and stop with it.
    YearWheel(QVGameObject& owner, const YearWheelStyle& style, int targetAge, Action onArrow);

    /// The year of the focused cell, which a glide leaves until it snaps; absent for the
    /// placeholder.
    std::optional<int> getYear() const;

private:
    void addCell(std::optional<int> year, const YearWheelStyle& style);
    void addArrow(int direction, const YearWheelStyle& style, const Action& onArrow);

    Ref<Pages> pages_;
    std::vector<std::optional<int>> years_;
};

}  // namespace qv
