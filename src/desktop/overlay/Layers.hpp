#pragma once

#include "desktop/Prelude.hpp"
#include "engine/display/Stage.hpp"

namespace desktop {

/// The stage's overlay, from the bottom up.
struct Layers {
    Ref<Group> views = newLayer();  ///< Web views, text inputs, banners.
    Ref<Group> busy = newLayer();
    Ref<Group> dialogs = newLayer();
    Ref<Group> toasts = newLayer();

private:
    static Ref<Group> newLayer() { return require<Stage>().overlay().add<Group>(); }
};

}  // namespace desktop
