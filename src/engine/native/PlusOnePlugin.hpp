#pragma once

#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// Draws a plus-one button as a native view above the stage.
class PlusOnePlugin : public Plugin {
public:
    static constexpr const char* kName = "QVNGooglePlus";

    virtual void init(const std::string& bundleId) = 0;

    /// The corner is in native pixels. Tells whether there is a button now.
    virtual bool createPlusOneButton(double left, double top, int size, int annotationType) = 0;
    virtual void removePlusOneButton() = 0;
};

}  // namespace engine
