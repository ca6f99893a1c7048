#pragma once

#include "engine/base/Application.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Saves on suspend and on exit, either of which may be the program's last word.
inline Connection saveOnLeaving(Action save) {
    return require<Application>().system.listen([save = std::move(save)](const SystemEvent& event) {
        using enum SystemEvent::Type;
        if (event.type == suspend || event.type == exit) save();
    });
}

}  // namespace qv
