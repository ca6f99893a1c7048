#pragma once

#include "qvlibrary/analytics/QVVersionChecker.hpp"
#include "qvlibrary/contents/Route.hpp"
#include "qvlibrary/contents/blockedversion/QVContentBlockedVersionStylesheet.hpp"
#include "qvlibrary/contents/popup/QVPopupFrame.hpp"

namespace qv {

/// What the popup shows where its parameters say nothing. A game may provide its own.
struct QVContentBlockedVersionConfig {
    QVContentBlockedVersionStylesheet stylesheet;
    std::string title = "This game is outdated,\n please update!";
    bool canClose = true;
};

/// Tells the player that this version is outdated, and opens the game's store page. It keeps its
/// stack in front of everything else.
class QVContentBlockedVersion : public QVPopupFrame {
public:
    struct Params {
        std::function<void(BlockedVersionChoice pressed)>
            callback;                  ///< After the popup has closed.
        bool finishStack = false;      ///< Its stack is stopped and removed when it has closed.
        std::optional<bool> canClose;  ///< If not, there is only Update, which leaves it open.
        std::optional<std::string> title;
        std::optional<QVContentBlockedVersionStylesheet> stylesheet;
    };

    /// What pushes it.
    static ContentConfig with(Params params);

    QVContentBlockedVersion(QVContentStack& stack, Params params);

    void finish(BlockedVersionChoice pressed);

private:
    Connection takeBackKey() override;
    void onBoxStart() override;

    void addButton(const ButtonStyle& style, std::string label, Vec2 position, Vec2 scale,
                   Action onRelease);
    void later();
    void update();

    Params params_;
    bool canClose_;
};

/// Registers the popup as the screen that the version check opens, on a stack of its own.
void defineBlockedVersionScreen();

}  // namespace qv
