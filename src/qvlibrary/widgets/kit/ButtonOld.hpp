#pragma once

#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/text/TextObject.hpp"
#include "qvlibrary/widgets/buttons/ButtonLooks.hpp"
#include "qvlibrary/widgets/kit/QVButton.hpp"

namespace qv {

struct ButtonOldStyle {
    struct LabelColor {
        Color normal = Color::grey(0);
        std::optional<Color> over;  ///< With it, each look has a label of its own.
    };

    SpriteSheet sheet;
    std::string defaultImage;  ///< A frame; without a sheet, a file that is drawn at the size.
    std::string overImage;
    std::optional<double> width;
    std::optional<double> height;
    std::string font = kSystemFont;
    double fontSize = 12;
    LabelColor labelColor;
    double labelWidth = 0;
    TextAlign labelAlign = TextAlign::left;
    double labelXOffset = 0;
    double labelYOffset = 0;
    std::optional<double> pressedLabelXOffset;
    std::optional<double> pressedLabelYOffset;
};

/// The look of two pictures, with a label and extra content, all centred on the origin.
class ButtonBaseOld : public KitButton {
public:
    struct Params {
        ButtonOldStyle style;
        std::string label;
        ExtraContent extraContent;    ///< Both looks are optional; its `zIndex` is not read.
        std::optional<double> width;  ///< That of all it shows when absent.
        std::optional<double> height;
        KitCallback pressEffect;  ///< In place of swapping the two looks.
        KitCallback releaseEffect;
        KitCallback onPress;
        KitCallback onRelease;  ///< Wins over `onReleaseInBounds`.
        KitCallback onReleaseInBounds;
        KitCallback onReleaseOutBounds;
        KitCallback onCrossToInBounds;
        KitCallback onCrossToOutBounds;
        KitCallback onEvent;
    };

    explicit ButtonBaseOld(const Params& params);

    void setLabel(const std::string& text);

    /// What shows in that look alone.
    Group& released() const { return *released_; }
    Group& pressed() const { return *pressed_; }

    /// `over` is null when one label serves both looks.
    const PerLook<Ref<TextObject>>& labels() const { return labels_; }

private:
    void addExtraContent(const ExtraContent& content, Group& overlay);
    void addLabels(const ButtonOldStyle& style, const std::string& text, Group& overlay);
    void fillConfig(const Params& params);
    void show(ButtonLook look);

    Ref<Group> released_;
    Ref<Group> pressed_;
    PerLook<Ref<TextObject>> labels_;
};

///     add<ButtonOld>(ButtonOld::Params{.style = kClose, .onRelease = [this] { finish(); }});
class ButtonOld : public KitVariant<ButtonBaseOld> {
public:
    using KitVariant::KitVariant;

    /// The place and the callbacks of a widget button.
    struct Compatible {
        double x = 0;
        double y = 0;
        Handler<const TouchEvent&> onRelease;
        Handler<const TouchEvent&> onEvent;
    };

    /// One that stands in for a widget button: it is anchored, and is the target of its events.
    static Ref<ButtonOld> compatible(Params params, const Compatible& widget);

    void setEnabled(bool enabled) { qvbutton()->setActive(enabled); }
};

}  // namespace qv
