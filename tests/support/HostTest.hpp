#pragma once

#include "engine/display/Screen.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Keys.hpp"
#include "support/PlayTest.hpp"

namespace support {

/// The game under a plain cover, for tests of what the host lays above it.
class HostTest : public PlayTest {
protected:
    void SetUp() override {
        using namespace engine;
        PlayTest::SetUp();
        auto& overlay = require<Stage>().overlay();
        const auto cover = overlay.add<Rect>(require<Screen>().visibleBounds());
        cover->setFillColor(Color::hex(0xFF9A76));
        cover->toBack();
        const auto count = [this](const auto&) { return ++gameHeard > 0; };
        cover->touch.add(count);
        cover->tap.add(count);
        require<Keys>().key.clear();
        require<Keys>().key.add(count);
    }

    /// How many touches, taps and keys have got past the host's dialogs and views.
    int gameHeard = 0;
};

}  // namespace support
