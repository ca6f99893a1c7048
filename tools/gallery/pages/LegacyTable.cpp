/*
 * Shows a table of sample exercises grouped by kind, scrolled a little and with one row
 * highlighted. exercises supplies the records with the functions that label and group them, and
 * showLegacyTable builds the list from these and sets its state. The two bars are added after the
 * list, so that they cover the rows that scroll into the margins.
 */
#include "engine/display/Shapes.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/text/TextObject.hpp"
#include "qvlibrary/widgets/table/QVTableView.hpp"

namespace gallery {
namespace {

// One record of the table: the name becomes the text of its row, and the kind is the key it is
// grouped by.
struct Exercise {
    std::string name;
    std::string kind;
};

// Gives twelve records, from "Short run" to "Long hoop". The short ones all come before the long
// ones, so the records of one kind are not all next to each other: Cardio has places 0, 1, 6 and
// 7.
TableData exercises() {
    std::vector<Exercise> records;
    for (const char* length : {"Short", "Long"}) {
        for (const auto& [name, kind] : {Exercise{"run", "Cardio"},
                                         {"ride", "Cardio"},
                                         {"lift", "Muscle"},
                                         {"curl", "Muscle"},
                                         {"skip", "Fat"},
                                         {"hoop", "Fat"}}) {
            records.push_back({fmt::format("{} {}", length, name), kind});
        }
    }
    const auto newLabel = [](const Exercise& exercise) {
        return makeText(
            {.text = exercise.name, .x = 160, .y = 24, .font = "trimtide", .fontSize = 18});
    };
    // The pointer to member serves as the grouping function, as it yields the kind of whichever
    // record it is applied to.
    return {records, newLabel, &Exercise::kind};
}

}  // namespace

void showLegacyTable(Page& page) {
    constexpr double kMargin = 40;
    const std::string folder = "qvlibrary/QVAssets/QVLevelBar/";
    // The order names only "Muscle"; the places of Cardio and Fat are left to the table. Both
    // margins must equal the height of the bars below, or the bars would hide too much or too
    // little.
    const auto list = page.put(
        QVTableView::newList({.data = exercises(),
                              .rowSize = 52,
                              .top = kMargin,
                              .bottom = kMargin,
                              .look = {folder + "background.png", folder + "fill.png", 280, 48, 20},
                              .order = {"Muscle"}}));
    // Its rows are seen in the screen's height less the margins, so on a tall screen it starts
    // at the screen's edge, not the content area's.
    list->setY(screenTop() + kMargin);
    list->enableSelected();
    list->listItems().highlight(1);
    list->listItems().scroll(-90);

    // Each margin is given as left, top, right and bottom and runs the full width of the screen,
    // however wide it is.
    for (const Bounds& margin :
         {Bounds{screenLeft(), screenTop(), screenRight(), screenTop() + kMargin},
          Bounds{screenLeft(), screenBottom() - kMargin, screenRight(), screenBottom()}}) {
        const auto bar = page.add<Rect>(margin);
        bar->setFillColor(Color::hex(0x3A1D3B));
        // Returning true marks the touch as handled, so that it does not reach a row lying under
        // the bar.
        bar->touch.add([](const TouchEvent&) { return true; });
    }
    page.caption("recycled rows under pinned headers, one selected", 160, screenTop() + 20);
}

}  // namespace gallery
