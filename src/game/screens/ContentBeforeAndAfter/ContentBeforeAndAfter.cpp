/*
 * Shows a client as it arrived beside what it has become, with its gadgets below, and lets the
 * player share a picture of this. The constructor builds all parts, and the picture is saved
 * shortly after the popup has opened. For the capture the popup is dressed differently for a
 * moment: the game's logo replaces the header and the buttons. A share pressed before the picture
 * exists is counted and posted once it has been saved.
 */
#include "game/screens/ContentBeforeAndAfter/ContentBeforeAndAfter.hpp"

#include <algorithm>

#include "engine/render/Renderer.hpp"
#include "game/model/Case.hpp"
#include "game/screens/ContentBeforeAndAfter/ContentBeforeAndAfterStylesheet.hpp"
#include "game/screens/ContentHome/ContentHomeStylesheet.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/style/text/BitmapString.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentBeforeAndAfterStylesheet;

constexpr Size kBox{308, 372};
constexpr double kBoxY = -6;

constexpr double kDividerY = -68;
constexpr double kFigureScale = 0.52;

constexpr int kSlotsPerRow = 9;
constexpr double kSlotPitch = 30.2;
constexpr double kFirstRowY = 57;

/// The width of a text's widest line. A bitmap text that wraps is as wide as its wrap width,
/// however short its lines.
double widestLine(const TextObject& text) {
    const auto* string = dynamic_cast<const BitmapString*>(&text);
    return string ? string->layout().size().width : text.width();
}

/// Room is kept for a row after the last gadget, also when it is empty.
int gadgetRows() {
    // Nine gadgets give 9 / 9 + 1 = 2 rows, the second one empty, and ten give 2 as well.
    return static_cast<int>(EquipmentData::equipments().size()) / kSlotsPerRow + 1;
}

}  // namespace

ContentBeforeAndAfter::ContentBeforeAndAfter(QVContentStack& stack, BeforeAndAfterParams params)
    : Popup(stack, {.box = kBox,
                    .boxY = kBoxY,
                    .animated = params.animated,
                    .dimTime = 300ms,
                    .closeSound = &sounds::MenuOut}),
      params_(std::move(params)) {
    addName();
    addFigures();
    addGadgets();
    addBottomLine();
    // This has to come last, as it needs the logo, the header and the buttons that the calls above
    // create.
    dressForPicture(false);
}

void ContentBeforeAndAfter::addName() {
    const double top = boxBounds().yMin;
    header_ = contentGroup().put(newImage(general::image::headerOrange), 0, top - 10);
    header_->toBack();
    // Above the name, which it would hide on the box's edge, as it would the caption below.
    logo_ = contentGroup().put(newImage(ContentHomeStylesheet::gameTitle), 0, top - 58);
    logo_->setScale(0.6);

    const auto name =
        newText({.style = general::text::StatHolder, .label = params_.client->name()});
    Util::fitToWidth(*contentGroup().put(name, 0, top - 13.5), 150);
}

void ContentBeforeAndAfter::addFigures() {
    box().put(newImage(styles::divider), 0, kDividerY);
    // Both captions are one text, and the spaces between them set the words over the two figures.
    // If the figures move, the spaces have to change too.
    box().put(newText({.style = styles::BeforeAndAfter, .label = " BEFORE                 AFTER"}),
              0, -153);

    const CaseConfig& record = params_.client->config();
    // Where the divider's ground is.
    constexpr double kFeetY = kDividerY + 88;
    // Both figures come from the same record; the left one goes through `asArrived` first, and the
    // right one takes the record as it now stands.
    figures_ = {box().put(make<Character>(Character::asArrived(record)), -70, kFeetY),
                box().put(make<Character>(record), 70, kFeetY)};
    for (const auto& figure : figures_) {
        figure->setScale(kFigureScale);
        figure->skeleton()->setAnimationByName("idle1", true);
    }
}

void ContentBeforeAndAfter::addGadgets() {
    const auto& gadgets = EquipmentData::equipments();
    const int count = static_cast<int>(gadgets.size());
    for (int index = 0; index < count; ++index) {
        const int row = index / kSlotsPerRow;
        // The last row is centred by the gadgets it really holds. With twelve gadgets, the second
        // row has three, at -30.2, 0 and 30.2, while a full row runs from -120.8 to 120.8.
        const int inRow = std::min(count - row * kSlotsPerRow, kSlotsPerRow);
        const double x = (index % kSlotsPerRow - (inRow - 1) / 2.0) * kSlotPitch;
        const double y = kFirstRowY + row * kSlotPitch;

        // A faint slot is drawn for every gadget, and the icon goes on top for those the client
        // owns, so the missing ones can be seen.
        box().put(newImage(styles::gadgetSlot), x, y)->setAlpha(0.4);
        if (params_.client->hasEquipment(gadgets[index].name)) {
            box().put(newImage(styles::sheet.frame(gadgets[index].beforeAndAfterIcon)), x, y);
        }
    }
}

void ContentBeforeAndAfter::addBottomLine() {
    // The line follows the number of rows: with two rows it lies at 57 + 1.5 * 30.2 + 40 = 142.3.
    const double y = kFirstRowY + (gadgetRows() - 0.5) * kSlotPitch + 40;
    constexpr double kButtonX = 113;

    // The story breaks its own lines, and a line too wide for the room between the buttons is
    // wrapped, or set smaller.
    const auto message = box().put(newText({.style = styles::Message,
                                            .label = params_.client->story().successText,
                                            .width = kBox.width - 80,
                                            .align = TextAlign::center}),
                                   0, y - 2);
    // The text wraps at 228 but has 154 between the buttons, so a widest line of 220 is scaled to
    // 0.7. The measured line is used because the wrap width would shrink short texts too. A text
    // that fits keeps its size.
    message->setScale(std::min(1.0, kBox.width / 2 / widestLine(*message)));

    // The buttons share a group so that one call can hide them for the picture.
    buttons_ = box().add<Group>();
    buttons_->put(
        newButton({.style = general::button::Share, .onRelease = [this] { shareButtonEvent(); }}),
        -kButtonX, y);
    buttons_->put(
        newButton({.style = general::button::Next, .onRelease = [this] { closeButtonEvent(); }}),
        kButtonX, y);
}

void ContentBeforeAndAfter::onOpened() {
    startTimer(params_.animated ? 0ms : 10ms, [this] { takePicture(); });
}

void ContentBeforeAndAfter::onStop() {
    // The figures were set going in the constructor, so they are stopped here one by one.
    for (const auto& figure : figures_) {
        figure->stop();
    }
}

void ContentBeforeAndAfter::takePicture() {
    // When the popup is no longer active, no picture is taken, and shares that wait for it are not
    // posted.
    if (!active()) return;
    // The capture is saved under the name that the share request reads from, so both have to use
    // this one entry.
    const auto& file = facebookConfig().sharePicture.source;
    dressForPicture(true);
    try {
        saveCapture(contentGroup(), file.filename, file.baseDir);
    } catch (...) {
        // Without this, a failed capture would leave the popup without its header and buttons, and
        // so without a button to close it.
        dressForPicture(false);
        throw;
    }
    dressForPicture(false);
    // Set after the save has succeeded, so a share pressed before then waits and does not post a
    // file that is not there.
    pictureTaken_ = true;
    postWaitingShares();
}

void ContentBeforeAndAfter::dressForPicture(bool dressed) {
    logo_->setVisible(dressed);
    header_->setVisible(!dressed);
    buttons_->setVisible(!dressed);
}

void ContentBeforeAndAfter::shareButtonEvent() {
    require<QVAudio>().playSound(sounds::MenuIn);
    analytics().sendEventHit("Game Event", "Shared Before&After Photo",
                             "Case: " + params_.client->goal().name);
    // Counting the presses, and not just noting that there was one, gives each of them its own
    // post.
    ++waitingShares_;
    if (pictureTaken_) postWaitingShares();
}

void ContentBeforeAndAfter::postWaitingShares() {
    // The count drops after the post call returns, so if a post throws, that share is still
    // waiting and goes out with the next press.
    for (; waitingShares_ > 0; --waitingShares_) {
        facebook().postPhotoToUserAlbum({.requestParams = facebookConfig().sharePicture});
    }
}

}  // namespace game
