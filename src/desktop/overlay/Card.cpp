/*
 * Lays out a dialog card from the top down, with bottom_ as the running y at which the next part
 * begins. Title, picture, message and buttons each push it on by their own height and padding. The
 * buttons are made before the message, because their height decides how much room the message has
 * before it must scroll. The frame comes last, once the full height is known.
 */
#include "desktop/overlay/Card.hpp"

#include "desktop/overlay/PushButton.hpp"
#include "desktop/overlay/ScrollPane.hpp"

namespace desktop {
namespace {

constexpr double kWidth = 276;
constexpr double kTallest = 450;
constexpr double kRadius = 22;
constexpr double kRim = 5;
constexpr double kPadding = 14;
// 276 - 2 * (5 + 14) = 238.
constexpr double kInnerWidth = kWidth - 2 * (kRim + kPadding);
constexpr double kButtonGap = 11;
constexpr double kTallestPicture = 190;
constexpr double kShortestMessage = 40;

/// Two short labels share a row; otherwise each has its own. The group's origin is its top centre.
Ref<Group> newButtons(const std::vector<std::string>& labels,
                      const std::function<void(int)>& onPress) {
    constexpr double kHalfWidth = (kInnerWidth - kButtonGap) / 2;
    const bool inRow = labels.size() == 2 && std::ranges::all_of(labels, [](const auto& label) {
                           return PushButton::widthFor(label) <= kHalfWidth;
                       });
    const Color color = labels.size() == 1 ? look::kGreen : look::kSky;
    auto buttons = make<Group>();
    for (int i = 0; i < std::ssize(labels); ++i) {
        const auto button = buttons->add<PushButton>(labels[i], inRow ? kHalfWidth : kInnerWidth,
                                                     color, [onPress, i] { onPress(i + 1); });
        button->setY(PushButton::kHeight / 2);
        if (inRow) {
            // Half a button is (238 - 11) / 2 = 113.5 wide, so the centres lie at -62.25 and
            // 62.25, with the gap between.
            button->setX((i - 0.5) * (kHalfWidth + kButtonGap));
        } else {
            button->translate(0, i * (PushButton::kHeight + kButtonGap));
        }
    }
    return buttons;
}

}  // namespace

Card::Card(const Alert& alert, const Illustration& illustration,
           const std::function<void(int)>& onPress) {
    bottom_ = kRim;
    if (!alert.title.empty()) addTitle(alert.title);
    const double headerHeight = bottom_;
    bottom_ += kPadding;

    const auto buttons = put(newButtons(alert.buttons, onPress));
    // The outlines reach 2 beyond the top and the bottom of the buttons' boxes, so both come off
    // the group's height.
    const double footerHeight = buttons->height() + kPadding + kRim - 2 * look::kOutline;
    if (illustration) addIllustration(illustration);
    if (!alert.message.empty()) {
        // What the parts above, the padding and the footer leave of 450. addMessage() grants a
        // long text 40 even if this is less, so a card can grow taller than kTallest.
        addMessage(alert.message, kTallest - bottom_ - kPadding - footerHeight);
    }
    buttons->setY(bottom_);
    bottom_ += footerHeight;

    addFrame(headerHeight);
    look::swallowTouches(*this);
}

void Card::addTitle(const std::string& title) {
    constexpr double kMargin = 6;
    const auto text =
        look::addText(*this, title, 18, look::kWhite, {0, bottom_ + kMargin}, kInnerWidth);
    bottom_ += text->height() + 2 * kMargin + kRim;
}

void Card::addIllustration(const Illustration& illustration) {
    const auto picture = put(make<Group>(), 0, bottom_);
    illustration(*picture);
    const auto [width, height] = picture->size();
    // A picture without a size takes no room, and must not reach the divisions below.
    if (width <= 0 || height <= 0) return;
    // A picture of 476 by 190 gives min(1, 0.5, 1), so it is drawn at half size and takes 95 in
    // height.
    const double scale = std::min({1.0, kInnerWidth / width, kTallestPicture / height});
    picture->setAnchorChildren(true);
    picture->setAnchorY(0);
    picture->setScale(scale);
    bottom_ += height * scale + kPadding;
}

void Card::addMessage(const std::string& message, double tallest) {
    constexpr double kHalf = kWidth / 2 - kRim - 2;
    const auto text = look::addText(*this, message, 14, look::kInk, {0, bottom_}, kInnerWidth);
    const double height = std::min(text->height(), std::max(tallest, kShortestMessage));
    if (height < text->height()) {
        const auto pane = add<ScrollPane>(Bounds{-kHalf, bottom_, kHalf, bottom_ + height});
        // The text had to be laid out on the card to be measured; now it moves into the pane,
        // whose content starts at the left edge, so kHalf centres it.
        pane->content().put(text, kHalf, 0);
        pane->setContentHeight(text->height());
    }
    bottom_ += height + kPadding;
}

void Card::addFrame(double headerHeight) {
    // The dark plate reaches this much lower than the face and shows as an edge beneath it.
    constexpr double kLip = 4;
    constexpr double kHalf = kWidth / 2;
    const auto frame = add<Group>();
    look::addPlate(*frame, {-kHalf, 0, kHalf, bottom_ + kLip}, kRadius, look::darker(look::kNavy));
    look::addBox(*frame, {-kHalf, 0, kHalf, bottom_}, kRadius, look::kNavy);
    look::addBox(*frame, {kRim - kHalf, headerHeight, kHalf - kRim, bottom_ - kRim}, kRadius - kRim,
                 look::kCream);
    frame->toBack();
}

}  // namespace desktop
