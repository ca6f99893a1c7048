/*
 * Stacks a row's background pictures, an optional fill and its content. Only the content is
 * replaced when render is called again, so the backgrounds are built once for each row object.
 */
#include "qvlibrary/widgets/table/TableRow.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Shapes.hpp"

namespace qv {

TableRow::TableRow(const TableRowLook& look, const Ref<DisplayObject>& content, int id)
    : default_(addBackground(look.defaultFile, look)), over_(addBackground(look.overFile, look)) {
    setHighlighted(false);
    render(content, id);
    if (!look.backgroundColor) return;

    // Measured after render, so that the fill spans the content as well as the pictures; a row
    // without bounds gets an empty box.
    const Bounds box = localBounds().value_or(Bounds{});
    const auto fill = add<Rect>(Bounds{box.xMin, 0, box.xMax, box.height()});
    fill->setFillColor(*look.backgroundColor);
    fill->toBack();
}

Ref<DisplayObject> TableRow::addBackground(const std::string& file, const TableRowLook& look) {
    if (file.empty()) return nullptr;
    const auto image = put(make<Image>(file), look.offsetX, 0);
    image->setSize(look.bgWidth.value_or(image->width()), look.bgHeight.value_or(image->height()));
    image->setAnchor(0, 0);
    return image;
}

void TableRow::render(const Ref<DisplayObject>& content, int id) {
    removeAndReset(content_);
    content_ = put(content);
    id_ = id;
}

void TableRow::setHighlighted(bool highlighted) {
    // Without an over picture, the default one stays visible whether the row is highlighted or
    // not.
    if (!over_) return;
    over_->setVisible(highlighted);
    if (default_) default_->setVisible(!highlighted);
}

}  // namespace qv
