#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Files.hpp"

namespace engine {

/// A file handed to another application.
struct Attachment {
    std::string fileName;
    Directory directory = Directory::documents;
    std::string mimeType;
};

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    bool isBodyHtml = false;
    std::vector<Attachment> attachments;
};

struct ShareSheet {
    /// The sheet of one social service, or the list of everything that takes the items.
    enum class Kind { social, activity };

    Kind kind = Kind::social;
    std::string service;  ///< Empty lets the player choose.
    std::string message;
    std::string url;
    std::vector<std::string> hashtags;
    std::vector<Attachment> images;
    std::vector<std::string> permittedArrowDirections;

    /// Called once, in a later step, when the sheet was shown.
    std::function<void(bool sent)> onEnd;
};

/// An application as the stores know it.
struct StorePage {
    std::string appleAppId;
    std::string nookAppId;
    std::string androidPackageName;
    std::vector<std::string> supportedAndroidStores;
};

/// The screens of the device that open above the application. Each operation tells whether its
/// popup could be shown; without a host none can.
class Popups {
public:
    enum class Kind { mail, share, storePage, rating };

    virtual ~Popups() = default;

    virtual bool canShow(Kind) const { return false; }

    virtual bool showMail(const Mail&) { return false; }
    virtual bool showShareSheet(const ShareSheet&) { return false; }
    virtual bool showStorePage(const StorePage&) { return false; }
    virtual bool showRating(const StorePage&) { return false; }
};

}  // namespace engine
