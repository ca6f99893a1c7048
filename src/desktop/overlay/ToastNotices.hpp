#pragma once

#include "desktop/Prelude.hpp"
#include "engine/native/Notices.hpp"

namespace desktop {

/// Printed on the terminal, and shown as a toast in the window.
class ToastNotices : public Notices {
public:
    void tell(const std::string& title, const std::string& message) override;
};

}  // namespace desktop
