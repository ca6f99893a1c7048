/*
 * Shows a long list with only enough row objects to fill the view and two more. A scroll sets y,
 * then updateRender moves rows from one end to the other and gives them the content of the next
 * record, and moveCat places the headers. The positions come from layout_, and first_ is the index
 * there of the topmost row object.
 */
#include "qvlibrary/widgets/table/TableRows.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

TableRows::TableRows(TableListParams params)
    : params_(std::move(params)),
      viewSize_(require<Screen>().visibleBounds().height() - params_.top - params_.bottom),
      layout_(params_.data, params_.rowSize, params_.order) {
    ensure(params_.rowSize > 0, "a table view's rows need a height");
    // A view of 400 with rows of 60 needs 7 rows, and so gets 9 objects; fewer records get one
    // each.
    const int screenful = static_cast<int>(std::ceil(viewSize_ / params_.rowSize));
    const int numRender = std::min(screenful + 2, params_.data.size());
    for (int place = 0; place < numRender; ++place) {
        const auto [id, y] = layout_.rows[place];
        rows_.push_back(put(make<TableRow>(params_.look, params_.data.newContent(id), id), 0, y));
    }
    for (const auto& [category, y] : layout_.headers) {
        headers_.push_back(put(newHeader(category), 0, y));
    }
}

Ref<Group> TableRows::newHeader(const std::string& category) const {
    const Size size{params_.look.bgWidth.value_or(Screen::kContentSize.width),
                    TableLayout::kHeaderHeight};
    auto header = make<Group>();
    if (params_.categoryBackground.empty()) {
        header->add<Rect>(0, 0, size.width, size.height)->setFillColor(Color::hex(0x1B1C28));
    } else {
        header->add<Image>(params_.categoryBackground, size);
    }
    // The background is child 0 because it was added first. It is placed by its centre, hence the
    // halves.
    header->child(0)->setPosition(params_.look.offsetX + size.width / 2, size.height / 2);
    const auto label = makeText({.text = category, .font = kSystemFontBold, .fontSize = 14});
    header->put(label, params_.look.offsetX + 12, size.height / 2)->setAnchorX(0);
    return header;
}

void TableRows::scroll(double y) {
    setY(y);
    // Both calls read y(), so it has to be set before them.
    updateRender();
    moveCat();
}

void TableRows::updateRender() {
    // The check below looks at the second last row, so there must be two.
    if (rows_.size() < 2) return;
    const double visibleTop = -y();
    const double visibleBottom = visibleTop + viewSize_;
    // Looking at the second last row refills the list while one more row still lies below it.
    const auto shortBelow = [&] { return rows_.end()[-2]->y() + params_.rowSize < visibleBottom; };

    if (shortBelow()) {
        while (shortBelow() && !hasLastRow()) {
            std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
            // With first_ at 3 and 9 row objects, the moved row shows place 3 + 9 = 12, and first_
            // becomes 4.
            render(*rows_.back(), first_++ + rows_.size());
            // The rows were added before the headers, so the last row index keeps this one beneath
            // them.
            insert(static_cast<int>(rows_.size()) - 1, rows_.back());
        }
        return;
    }
    while (rows_.front()->y() > visibleTop && !hasFirstRow()) {
        std::rotate(rows_.begin(), rows_.end() - 1, rows_.end());
        render(*rows_.front(), --first_);
        rows_.front()->toBack();
    }
}

void TableRows::render(TableRow& row, std::size_t place) {
    const auto [id, y] = layout_.rows[place];
    row.render(params_.data.newContent(id), id);
    // The object may have shown another record before, so its highlight is decided anew from the
    // id.
    row.setHighlighted(id == highlighted_);
    row.setY(y);
}

void TableRows::moveCat() {
    // A header stays at the top of the view while its rows pass, until the next one pushes it out.
    for (std::size_t index = 0; index < headers_.size(); ++index) {
        const bool isLast = index + 1 == headers_.size();
        const double end = isLast ? layout_.height : layout_.headers[index + 1].yInit;
        // A header at 0 with the next one at 224 can go down to 200: scrolled by 210 it stays at
        // 200, with 10 units pushed out of the view.
        headers_[index]->setY(
            std::clamp(-y(), layout_.headers[index].yInit, end - TableLayout::kHeaderHeight));
    }
}

void TableRows::highlight(std::optional<int> id) {
    // Kept for records that have no row object now; render lights them when they come in.
    highlighted_ = id;
    for (const auto& row : rows_) {
        row->setHighlighted(row->id() == id);
    }
}

void TableRows::clear() {
    removeChildren();
    // With rows_ and headers_ empty, a later scroll only sets y.
    rows_.clear();
    headers_.clear();
}

}  // namespace qv
