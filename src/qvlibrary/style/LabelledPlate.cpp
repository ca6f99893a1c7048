/*
 * Assembles a plate around its own origin, picture first and label over it, and only then anchors
 * the children together and moves the group into position.
 */
#include "qvlibrary/style/LabelledPlate.hpp"

#include "qvlibrary/style/Images.hpp"

namespace qv {

void LabelledPlate::arrange(std::string_view complaint,
                            const std::function<Ref<DisplayObject>()>& build,
                            const TextParams& label, Vec2 position) {
    background_ = put(requirePicture(complaint, build), 0, 0);
    label_ = put(newText(label));
    setAnchorChildren(true);
    setPosition(position);
}

}  // namespace qv
