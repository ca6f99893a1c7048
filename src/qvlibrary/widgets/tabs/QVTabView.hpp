#pragma once

#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/widgets/LayoutAxis.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace qv {

/// A row or a column of tabs, and an area that shows the content of the selected one. Tabs count
/// from 1; a `zIndex` is a position among the tab view's children, from 1 at
/// the bottom.
class QVTabView : public Group {
public:
    struct Tab {
        std::string label;
        Style<ButtonStyle> defaultStyle;
        Style<ButtonStyle> selectedStyle;
        SoundRef sound;

        // Whatever else the two looks need. The style and the label above win.
        ButtonParams defaultParams;
        ButtonParams selectedParams;
    };

    struct ButtonViewParams {
        double x = 0;
        double y = 0;
        LayoutAxis orientation = LayoutAxis::horizontal;
        int zIndex = 2;
        std::optional<ImageStyle> backgroundImage;
    };

    struct ContentViewParams {
        double x = 0;
        double y = 0;
        int zIndex = 1;
        std::optional<ImageStyle> backgroundImage;
    };

    struct Callbacks {
        std::function<void(QVTabView&, DisplayObject& content)> onInsert;  ///< Afterwards.
        std::function<void(QVTabView&, DisplayObject& content)> onRemove;  ///< Beforehand.
    };

    /// Gives null to refuse the tab.
    using ContentCallback = std::function<Ref<DisplayObject>(int tab)>;

    struct Params {
        ButtonViewParams buttonViewParams;
        ContentViewParams contentViewParams;
        int initialContentIndex = 1;
        std::vector<Tab> buttons;
        Vec2 buttonOffset;  ///< Added after every tab.
        ContentCallback contentCallback;
        Callbacks callbacks;
        bool ignoreReferencePoint =
            false;  ///< A content keeps its anchor, instead of its top left.
    };

    explicit QVTabView(const Params& params);

    ContentCallback contentCallback;
    Callbacks callbacks;
    bool ignoreReferencePoint;

    const std::vector<Ref<QVStateButton>>& buttons() const { return buttons_; }
    Group& contentView() { return *contentView_; }
    Group& buttonView() { return *buttonView_; }
    const Ref<DisplayObject>& getContent() const { return content_; }

    /// Selects the tab and shows its content, if the callback gives one.
    void setContentIndex(int tab);

    void insertTabViewContent(Ref<DisplayObject> content);
    void removeTabViewContent();

    /// Every tab takes its default look but that one, which is selected and comes to the front.
    void deselectAllButtons(std::optional<int> tab = std::nullopt);
    void selectButton(int tab) { deselectAllButtons(tab); }

private:
    Ref<Group> addView(Vec2 position, int zIndex, const std::optional<ImageStyle>& background);
    Ref<QVStateButton> newTab(const Tab& tab, int number, bool selected);

    Ref<Group> contentView_;
    Ref<Group> buttonView_;
    std::vector<Ref<QVStateButton>> buttons_;
    Ref<DisplayObject> content_;
};

}  // namespace qv
