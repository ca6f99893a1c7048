#pragma once

#include <string>

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {

/// The grey box of a debug ad. It swallows every touch, and tells of those that end on it.
Ref<Rect> newDummyBox(const Bounds& box, Action onRelease = {});

Ref<Text> newDummyText(Text::Params params);

void openMakersSite();

/// A debug ad over the whole screen: hidden until it is started, and gone once it stops. Its close
/// button and the back key stop it.
class DummyScreen : public Group, public QVGameObject {
public:
    Action onClosed;

protected:
    DummyScreen();

    void addBackground(Action onRelease = {});
    void addCloseButton();

    void onStart() override;
    void onStop() override;
};

}  // namespace qv
