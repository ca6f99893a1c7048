/*
 * Builds a content group and a button group, and sets the buttons out one after another. A
 * released button calls setContentIndex, which asks the content callback before it touches
 * anything; an accepted tab then changes the buttons' looks and swaps the content. content_ holds
 * what is shown, and onRemove and onInsert run on either side of the swap.
 */
#include "qvlibrary/widgets/tabs/QVTabView.hpp"

#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

// An unset style or an empty label leaves what params already holds.
ButtonParams lookOf(ButtonParams params, bool selected, const Style<ButtonStyle>& style,
                    const std::string& label) {
    params.state = selected;
    if (style) params.style = style;
    if (!label.empty()) params.label = label;
    return params;
}

}  // namespace

QVTabView::QVTabView(const Params& params)
    : contentCallback(params.contentCallback),
      callbacks(params.callbacks),
      ignoreReferencePoint(params.ignoreReferencePoint) {
    const ContentViewParams& area = params.contentViewParams;
    const ButtonViewParams& row = params.buttonViewParams;
    contentView_ = addView({area.x, area.y}, area.zIndex, area.backgroundImage);
    buttonView_ = addView({row.x, row.y}, row.zIndex, row.backgroundImage);

    Vec2 corner;
    for (const Tab& tab : params.buttons) {
        // Taken before the push_back, so the first tab is 1.
        const int number = static_cast<int>(buttons_.size()) + 1;
        const auto button = newTab(tab, number, number == params.initialContentIndex);
        button->setAnchor(0, 0);
        buttons_.push_back(buttonView_->put(button, corner.x, corner.y));
        // The corner moves by the offset and by the button's length along the row. Horizontal
        // buttons 100 wide with an offset of {5, 0} start at x 0, 105 and 210.
        corner += params.buttonOffset;
        corner += onAxis(row.orientation, along(row.orientation, button->size()));
    }
    // Comes last because it uses both groups and the buttons. If the callback refuses, the initial
    // button stays selected over an empty area.
    setContentIndex(params.initialContentIndex);
}

Ref<Group> QVTabView::addView(Vec2 position, int zIndex,
                              const std::optional<ImageStyle>& background) {
    auto view = make<Group>();
    view->setPosition(position);
    // Turns a position counted from 1 into an index counted from 0.
    insert(zIndex - 1, view);
    if (background) view->put(newImage(*background), 0, 0)->setAnchor(0, 0);
    return view;
}

Ref<QVStateButton> QVTabView::newTab(const Tab& tab, int number, bool selected) {
    ButtonParams atRest = lookOf(tab.defaultParams, false, tab.defaultStyle, tab.label);
    atRest.onRelease = [this, number, sound = tab.sound] {
        if (sound.record() || sound.set()) require<QVAudio>().playSound(sound);
        setContentIndex(number);
    };
    return newStateButton(
        {.states = {atRest, lookOf(tab.selectedParams, true, tab.selectedStyle, tab.label)},
         .initialState = selected});
}

void QVTabView::setContentIndex(int tab) {
    const auto content = contentCallback ? contentCallback(tab) : nullptr;
    if (!content) return;
    deselectAllButtons(tab);
    insertTabViewContent(content);
}

void QVTabView::insertTabViewContent(Ref<DisplayObject> content) {
    removeTabViewContent();
    content_ = contentView_->put(content, 0, 0);
    if (!ignoreReferencePoint) content->setAnchor(0, 0);
    callIfSet(callbacks.onInsert, *this, *content);
}

void QVTabView::removeTabViewContent() {
    // A reference of its own keeps the content alive while onRemove runs.
    const auto old = content_;
    if (!old) return;
    callIfSet(callbacks.onRemove, *this, *old);
    removeAndReset(content_);
}

void QVTabView::deselectAllButtons(std::optional<int> tab) {
    for (int number = 1; const auto& button : buttons_) {
        // An empty optional equals no number, so without a tab every button is deselected.
        const bool selected = number++ == tab;
        button->setState(selected);
        if (selected) button->toFront();
    }
}

}  // namespace qv
