#pragma once

#include <span>

#include "game/screens/Shops/ShopPopup.hpp"

namespace game {

struct PackRow {
    const char* product;
    bool reward = false;  ///< Earned by watching a video, and never sold.
};

/// What the coin shop and the energy shop share: a free row for a rewarded video, and packs.
class PackShop : public ShopPopup {
protected:
    struct Stock {
        ImageStyle header;
        std::string title;
        ImageStyle icon;
        std::span<const PackRow> rows;
        double (*amountOf)(const QVProduct& product) = nullptr;

        /// Pays for a watched video. It runs even when the popup has gone by then.
        Action payForVideo;

        /// Whether a tap on the video row waits for a ready video, rather than leaving that to
        /// the ads, which then answer only while another video is on screen.
        bool videoTapNeedsVideo = true;

        /// Whether the video row turns "FREE" as soon as a video has loaded, rather than at the
        /// next look, twice a second.
        bool followsLoadedVideos = false;
    };

    PackShop(QVContentStack& stack, Stock stock);

    /// A video has ended, and has been paid for if it was watched.
    virtual void showResult(bool watched) = 0;

private:
    void onOpening() override;

    void addRow(const PackRow& row, double y);
    Ref<WidgetButton> newVideoButton();
    Ref<WidgetButton> newPackButton(const QVProduct& product);
    void setViewAdEnable();
    void watchVideo();

    Stock stock_;
    Ref<WidgetButton> adButton_;
    bool available_ = false;
};

}  // namespace game
