#pragma once

#include "engine/native/Popups.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// The device's mail composer.
namespace qv::QVMail {

/// Always true in a debug build.
bool canMail();

/// Opens the composer with a prepared message, and gives `canMail`.
bool show(const Mail& mail);

inline void insertAttachment(Mail& mail, Attachment attachment) {
    mail.attachments.push_back(std::move(attachment));
}

}  // namespace qv::QVMail
