#pragma once

#include "engine/native/Plugins.hpp"

namespace engine {

/// The busy indicator in the look of newer Android versions.
class ProgressDialogPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.dialogue.progressbar";

    virtual void setActivityIndicator(bool shown) = 0;
};

}  // namespace engine
