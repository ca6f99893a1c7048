#pragma once

#include <optional>
#include <string>

#include "engine/native/Popups.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Asks whether the player wants to write to us, and tells the interactions and analytics of the
/// answer. Every text is translated.
namespace qv::QVMailDialogue {

struct MailAlert {
    std::string title;
    std::string message;
    std::string mailButton = "Let's do it!";
    std::string mailLaterButton = "Not now.";
    std::optional<std::string> mailCancelButton;  ///< Without it the player cannot say never.
    Mail mail;
};

struct ErrorAlert {
    std::string title;
    std::string message;
    std::string button = "Close";
};

struct Config {
    MailAlert mailAlert;
    std::optional<ErrorAlert> errorAlert;  ///< Shown instead on a device that cannot send mail.
};

/// Whether the device can send mail.
bool show(const Config& config);

}  // namespace qv::QVMailDialogue
