#pragma once

#include "engine/base/Application.hpp"
#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What `QVMain` asks of a game, which defines it with the resolver under "GameMain".
class GameMain {
public:
    struct Params {
        Ref<Group> displayGroup;  ///< At the back of the display.
    };

    virtual ~GameMain() = default;

    /// Called once, while the loading screen still shows.
    virtual void createInstance(const Params& params) = 0;

    virtual void start() = 0;
    virtual void applicationSuspend(const SystemEvent& event) = 0;
    virtual void applicationResume(const SystemEvent& event) = 0;
};

/// A debug build's optional module "DebugTools.FileOperations", called before anything is read.
class DebugFileOperations {
public:
    virtual ~DebugFileOperations() = default;

    virtual void checkCacheForSave() = 0;
};

}  // namespace qv
