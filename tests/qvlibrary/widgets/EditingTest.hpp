#pragma once

#include "engine/display/Shapes.hpp"
#include "engine/native/TextInputs.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "qvlibrary/style/StyleTest.hpp"
#include "support/Touching.hpp"

namespace qv {

/// A screen that notes the touches and the back keys that reach it, under whatever is edited.
class EditingTest : public StyleTest {
protected:
    static constexpr Vec2 kOnText{160, 300};
    static constexpr Vec2 kElsewhere{20, 450};

    void SetUp() override {
        StyleTest::SetUp();
        const auto screen = make<Rect>(160, 240, 320, 480);
        screen->touch.add([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) log.emplace_back("screen");
            return true;
        });
        backKey_ = backKey().insertBackKeyListener([this] { log.emplace_back("back"); });
    }

    static TextInputs& keyboard() { return require<TextInputs>(); }

    /// Parameters of a field or a box, placed at `kOnText`, whose edits and submits are noted.
    template <class Params>
    Params noting(Params params) {
        params.x = kOnText.x;
        params.y = kOnText.y;
        params.callback = [this](const std::string& text) { log.push_back("edit:" + text); };
        params.onSubmitCallback = [this](auto&, const std::string& text) {
            log.push_back("submit:" + text);
        };
        return params;
    }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;

private:
    Connection backKey_;
};

}  // namespace qv
