#pragma once

#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/native/BusyIndicator.hpp"
#include "engine/native/ProgressDialogPlugin.hpp"

namespace desktop {

/// The desktop has one look for being busy, so the dialog is the engine's own indicator.
class ProgressDialogStandIn : public engine::ProgressDialogPlugin {
public:
    void setActivityIndicator(bool shown) override {
        engine::require<engine::Journal>().note(kName, "setActivityIndicator", {{"shown", shown}});
        engine::require<engine::BusyIndicator>().setShown(shown);
    }
};

}  // namespace desktop
