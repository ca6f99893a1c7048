/*
 * Stacks the two pictures of one direction in a group and shows one at a time. No flag is kept
 * beside them: `pressed` reads the visibility of the over picture, so both must change together in
 * `setPressed`.
 */
#include "qvlibrary/widgets/controls/DPadButton.hpp"

#include "qvlibrary/style/Images.hpp"

namespace qv {

DPadButton::DPadButton(const Params& params, const std::string& defaultId)
    : id_(params.id.value_or(defaultId)) {
    // The message for a picture that cannot be found names `id_`, which the initialiser list has
    // therefore already set.
    const auto putFrame = [&](const std::string& name) {
        return put(requirePicture("ERROR : QVDPad : no image for the button " + id_,
                                  [&] { return newImage(params.sheet.frame(name)); }));
    };
    defaultImage_ = putFrame(params.defaultImageName);
    overImage_ = putFrame(params.overImageName);
    setPressed(false);

    setAnchorChildren(true);
    setAnchor(params.referencePoint ? convertReferencePointConstantsToAnchor(*params.referencePoint)
                                    : Vec2{params.anchorX, params.anchorY});
    setPosition(params.xButtonOffset, params.yButtonOffset);
}

void DPadButton::setPressed(bool pressed) {
    defaultImage_->setVisible(!pressed);
    overImage_->setVisible(pressed);
}

}  // namespace qv
