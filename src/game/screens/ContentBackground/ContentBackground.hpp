#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/contents/QVContent.hpp"

namespace game {

/// The gym, which lies under every screen for the whole run and is never started.
class ContentBackground : public QVContent {
public:
    explicit ContentBackground(QVContentStack& stack);
};

}  // namespace game
