/*
 * Shows the completed clients as a scrolling grid of photo cards and opens one when it is tapped.
 * The table asks newRow for its rows, and newRow asks newCell for each place, which holds either a
 * card or an empty frame. Rows, columns and case indices all count from 1. Once the screen has
 * faded in, the back key is armed and the caller's callback runs, which may push another content
 * on top.
 */
#include "game/screens/ContentCaseHistory/ContentCaseHistory.hpp"

#include <algorithm>

#include "game/config/QVAudioConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/CaseServices.hpp"
#include "game/screens/ContentCaseHistory/ContentCaseHistoryStylesheet.hpp"
#include "game/screens/ContentCaseHistory/PhotoCard.hpp"
#include "game/ui/ScreenHeading.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/lists/TableView.hpp"

namespace game {
namespace {

namespace styles = ContentCaseHistoryStylesheet;

constexpr int kCasesPerLine = 3;
constexpr int kLeastRows = 4;
constexpr double kCellPitch = 103;

/// The grid always ends with an empty row, so that the last photos scroll clear of the banner.
int rowsFor(int cases) {
    // The division rounds up before the empty row is added: 7 cases fill 3 rows and give 4, while
    // 10 fill 4 and give 5. With no cases the sum is 1, and the minimum of 4 applies.
    return std::max((cases + kCasesPerLine - 1) / kCasesPerLine + 1, kLeastRows);
}

}  // namespace

ContentCaseHistory::ContentCaseHistory(QVContentStack& stack, CaseHistoryParams params)
    : FullScreen(stack), params_(std::move(params)) {
    put(newBackground({.style = general::background::DarkOverlay()}), centerX(), centerY());
    addGrid();
    addBackButton([this] { backButtonEvent(); });
    insert(newScreenHeading({.style = styles::DescriptionTitle, .label = "Success Stories"},
                            {.style = styles::Description, .label = "Show off to your friends"}));
    addCoinButton();
}

void ContentCaseHistory::addGrid() {
    const auto grid =
        put(newTableView({.style = styles::CaseHistory(),
                          .numItems = rowsFor(require<CaseManager>().getCompletedCasesCount()),
                          .disableFocus = true,
                          .itemCallback = [this](int row) { return newRow(row); }}));
    // Aligned from a timer and not at once, so that it runs after the constructor has finished.
    startTimer(0ms, [grid] { grid->alignWithMinBorder(); });
}

Ref<DisplayObject> ContentCaseHistory::newRow(int row) {
    auto cells = make<Group>();
    cells->setAnchorChildren(true);
    for (int column = 1; column <= kCasesPerLine; ++column) {
        // Row 2 holds the cases (2 - 1) * 3 + 1 = 4 to 6, at x = 103, 206 and 309.
        cells->put(newCell((row - 1) * kCasesPerLine + column), column * kCellPitch, 0);
    }
    return cells;
}

Ref<DisplayObject> ContentCaseHistory::newCell(int index) {
    const CaseConfig* client = require<CaseManager>().getCompletedCaseByIndex(index);
    // An index past the last completed case has no record, which fills up the last row and the
    // spare ones.
    if (!client) return newImage(styles::pictureEmpty);
    return make<PhotoCard>(client->name, characterPhotoName(index),
                           [this, index] { showClient(index); });
}

void ContentCaseHistory::onStart() {
    analytics().setScreenName("Success Stories");
    showBanner();
    fadeFromBlack([this] {
        answerBackKey([this] { backButtonEvent(); });
        // Last, so that whatever the callback opens comes after this screen's own back key
        // handler.
        callIfSet(params_.onStartCallback);
    });
}

void ContentCaseHistory::backButtonEvent() {
    require<QVAudio>().playSound(sounds::MenuOut);
    goTo(routes::home);
}

void ContentCaseHistory::showClient(int index) {
    // A second finger may have opened something while this one was down.
    QVContentStack& stack = contentStack();
    // Indices in the stack start at 1, so the topmost content is the one whose index equals the
    // amount.
    if (stack.getIndexOfContent(*this) != stack.getAmountContents()) return;

    require<QVAudio>().playSound(sounds::MenuIn);
    // Not null here: a card exists only for an index that had a record when its cell was built.
    const CaseConfig& record = *require<CaseManager>().getCompletedCaseByIndex(index);
    // The popup gets a Case of its own, built from the stored record.
    stack.pushContentAndStart(routes::beforeAndAfter,
                              {.client = std::make_shared<Case>(record), .animated = true});
}

}  // namespace game
