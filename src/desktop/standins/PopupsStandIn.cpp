/*
 * Turns each request for a phone popup into a journal note and a card in `Dialogs`. The mail,
 * store and rating cards go through `tell` and have one button, whose press is reported to nobody.
 * The share sheet builds its own card, since it needs an answer and may have a picture. All four
 * methods return true as soon as the card is asked for, whatever the player does with it.
 */
#include "desktop/standins/PopupsStandIn.hpp"

#include "desktop/overlay/Dialogs.hpp"
#include "engine/base/Journal.hpp"
#include "engine/display/Image.hpp"

namespace desktop {
namespace {

constexpr const char* kService = "popups";

// The journal gets the file names without their directories. No files give an empty array, not
// null.
Json namesOf(const std::vector<Attachment>& files) {
    Json names = Json::array();
    for (const Attachment& file : files) {
        names.push_back(file.fileName);
    }
    return names;
}

void notePage(std::string call, const StorePage& page) {
    require<Journal>().note(
        kService, std::move(call),
        {{"appleAppId", page.appleAppId}, {"androidPackageName", page.androidPackageName}});
}

void tell(std::string title, const std::string& whatAPhoneWouldDo) {
    require<Dialogs>().show(
        {.title = std::move(title),
         .message = whatAPhoneWouldDo + "\n\nHere, nothing leaves this computer.",
         .buttons = {"OK"}});
}

}  // namespace

// The attachment is copied into the returned function, so the card can draw it after the caller's
// list has gone. An empty list gives an empty `Illustration`, and pictures after the first are
// ignored.
Illustration firstPictureOf(const std::vector<Attachment>& images) {
    if (images.empty()) return {};
    return [image = images.front()](Group& canvas) {
        try {
            canvas.add<Image>(image.fileName, image.directory);
        } catch (const FileError&) {
            // A phone shares the words alone when the picture has gone.
        }
    };
}

bool PopupsStandIn::showMail(const Mail& mail) {
    require<Journal>().note(kService, "showMail",
                            {{"to", mail.to},
                             {"subject", mail.subject},
                             {"body", mail.body},
                             {"attachments", namesOf(mail.attachments)}});
    tell("Mail", mail.to.empty() ? "A phone would now start a new mail."
                                 : "A phone would now start a mail to\n" + mail.to);
    return true;
}

bool PopupsStandIn::showShareSheet(const ShareSheet& sheet) {
    require<Journal>().note(kService, "showShareSheet",
                            {{"service", sheet.service},
                             {"message", sheet.message},
                             {"url", sheet.url},
                             {"images", namesOf(sheet.images)}});
    // "Share" is the second button of the card below, counted from 1, so this number must follow
    // any change in their order. `onEnd` gets true for that button and false for any other answer.
    // It is copied into the handler because the player answers after this method has returned.
    constexpr int kShareButton = 2;
    const std::string quoted = sheet.message.empty() ? "" : "“" + sheet.message + "”\n\n";
    require<Dialogs>().show(
        {.title = "Share",
         .message = quoted + "This is only pretend: nothing leaves this computer.",
         .buttons = {"Cancel", "Share"},
         .onAnswer = [onEnd = sheet.onEnd](
                         AlertAnswer answer) { callIfSet(onEnd, answer.button == kShareButton); }},
        firstPictureOf(sheet.images));
    return true;
}

bool PopupsStandIn::showStorePage(const StorePage& page) {
    notePage("showStorePage", page);
    tell("Store", "A phone would now open the app's page in its store.");
    return true;
}

bool PopupsStandIn::showRating(const StorePage& page) {
    notePage("showRating", page);
    tell("Thank you!", "A phone would now open its store, for you to rate the game.");
    return true;
}

}  // namespace desktop
