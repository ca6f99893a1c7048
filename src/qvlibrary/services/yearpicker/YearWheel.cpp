/*
 * Lays a column of year cells between two pictures and tells which year has the focus. `addCell`
 * appends to `years_` and to the pages' model together, so both keep the same order; the
 * controller counts cells from 1, the vector from 0. The constructor fills the column before it
 * starts the pages and moves to the placeholder, since that position is looked up in the model.
 */
#include "qvlibrary/services/yearpicker/YearWheel.hpp"

#include "engine/time/Calendar.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace qv {
namespace {

constexpr int kOldestAge = 100;
constexpr char kNoYear[] = "----";
constexpr double kWheelMaskScale = 0.25;

}  // namespace

YearWheel::YearWheel(QVGameObject& owner, const YearWheelStyle& style, int targetAge,
                     Action onArrow) {
    insert(newImage(style.background));

    const auto window = add<Group>();
    window->setMask(Mask{.texture = loadMask(style.mask).texture,
                         .scaleX = kWheelMaskScale,
                         .scaleY = kWheelMaskScale});
    pages_ = window->add<Pages>(
        Pages::Config{.modelConfig = {.maxLimitedSize = style.maxLimitedSize,
                                      .maxScrollableSize = style.maxScrollableSize,
                                      .minScrollableSize = style.minScrollableSize},
                      .controllerConfig = {.scrollSize = style.scrollSize,
                                           .touchAreaOffset = style.touchAreaOffset}});
    // Shifts the column left by half its limited size, -40 for the default 80.
    pages_->setX(-style.maxLimitedSize / 2);

    insert(newImage(style.top));
    addArrow(-1, style, onArrow);
    addArrow(1, style, onArrow);

    const int thisYear = toDate(static_cast<std::int64_t>(wallTime().count())).year;
    // The loop inserts the placeholder only on an exact match, so an age outside the range would
    // leave the wheel without one.
    targetAge = std::clamp(targetAge, 0, kOldestAge);
    // With 2020 as this year and a target age of 15, the cells run 1920 to 2004, the placeholder,
    // then 2005 to 2020: 101 years and 102 cells.
    for (int age = kOldestAge; age >= 0; --age) {
        if (age == targetAge) addCell(std::nullopt, style);
        addCell(thisYear - age, style);
    }

    owner.gameObject_insert(*pages_);
    pages_->gameObject_start();
    auto& controller = pages_->controller();
    // Counted from 1: for age 15 it is 100 + 1 - 15 = 86, after the 85 cells of ages 100 to 16.
    const int placeholder = kOldestAge + 1 - targetAge;
    controller.setScrollPosition(controller.getPositionOfBuilderInModel(placeholder).scrollCoord);
    controller.focusOnItem(placeholder);
}

std::optional<int> YearWheel::getYear() const {
    // Cell 1 is `years_[0]`. An index outside the column makes `at` throw.
    return years_.at(pages_->controller().getFocusedIndex() - 1);
}

void YearWheel::addCell(std::optional<int> year, const YearWheelStyle& style) {
    const TextParams text{.style = style.years,
                          .label = year ? std::to_string(*year) : kNoYear,
                          .x = style.cellTextOffset.x,
                          .y = style.cellTextOffset.y};
    // Captures the text by value, because the builder stays in the model after this call has
    // returned.
    const auto build = [text](const PageBuilder&) {
        auto cell = make<Group>();
        cell->insert(newText(text));
        return cell;
    };
    years_.push_back(year);
    pages_->model().insertBuilder(
        std::make_shared<PageBuilder>(PageBuilder{.scrollSize = style.cellSize, .build = build}));
}

void YearWheel::addArrow(int direction, const YearWheelStyle& style, const Action& onArrow) {
    const auto turn = [this, direction, onArrow] {
        callIfSet(onArrow);
        auto& controller = pages_->controller();
        controller.focusOnItem(controller.getFocusedIndex() + direction);
    };
    const auto arrow =
        add<ButtonOld>(ButtonOld::Params{.style = style.arrowButton, .onRelease = turn});
    // Puts the arrow's inner edge on the window's edge: a window of 120 and an arrow 20 high give
    // -70 and 70.
    arrow->setY(direction * (style.scrollSize + arrow->height()) / 2);
    if (direction > 0) arrow->setRotation(180);
}

}  // namespace qv
