/*
 * Stacks one legacy button for each face in a group and keeps at most one visible. Releasing a
 * face shows the next and then runs that face's handler.
 */
#include "qvlibrary/widgets/buttons/CyclingButton.hpp"

#include "qvlibrary/core/Assert.hpp"

namespace qv {

CyclingButton::CyclingButton(std::vector<Face> faces, std::optional<int> defaultVisible) {
    const int count = static_cast<int>(faces.size());
    ensure(count >= 2, "assertion failed!");
    for (int position = 0; position < count; ++position) {
        const Face& face = faces[position];
        const auto press = [onPress = face.onPress](const TouchEvent& event) {
            onPress(event);
            return true;
        };
        // The last face leads back to the first: with three faces, position 2 gives (2 + 1) % 3 =
        // 0.
        const auto release = [this, next = (position + 1) % count,
                              onRelease = face.onRelease](const TouchEvent& event) {
            showOnly(next);
            onRelease(event);
            return true;
        };
        buttons_.push_back(put(QVUI::newButton({.defaultSrc = face.image,
                                                .overSrc = face.imageOver,
                                                .onPress = press,
                                                .onRelease = release})));
    }
    // Has to follow the loop, as it reaches only buttons already in the list.
    showOnly(defaultVisible);
}

void CyclingButton::showOnly(std::optional<int> position) {
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        // An empty position equals no index, so it hides every face, as does one out of range.
        buttons_[index]->setVisible(index == position);
    }
}

}  // namespace qv
