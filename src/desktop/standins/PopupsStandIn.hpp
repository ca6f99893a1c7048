#pragma once

#include "desktop/overlay/Card.hpp"
#include "engine/native/Popups.hpp"

namespace desktop {

/// A card for each of the device's popups, which says what a phone would do and sends nothing.
class PopupsStandIn : public engine::Popups {
public:
    bool canShow(Kind) const override { return true; }

    bool showMail(const engine::Mail& mail) override;
    bool showShareSheet(const engine::ShareSheet& sheet) override;
    bool showStorePage(const engine::StorePage& page) override;
    bool showRating(const engine::StorePage& page) override;
};

/// Draws the first of the files on a card; nothing when there is none, or it has gone.
Illustration firstPictureOf(const std::vector<Attachment>& images);

}  // namespace desktop
