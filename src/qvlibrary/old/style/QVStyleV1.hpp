#pragma once

#include "qvlibrary/old/style/ButtonV1.hpp"
#include "qvlibrary/old/style/StylesV1.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/Header.hpp"
#include "qvlibrary/style/Holder.hpp"
#include "qvlibrary/style/PageMarker.hpp"
#include "qvlibrary/style/StateImage.hpp"
#include "qvlibrary/widgets/bars/LevelBar.hpp"
#include "qvlibrary/widgets/scenery/QVParallax.hpp"

namespace qv::old {

/// Version 1 of the style factory, as a front over the current builders. It has a default sheet of
/// its own, which must hold an operation's category even when the style is given as a record.
///
/// What later versions added to the shared styles is not read: localisation, turned images,
/// mirrored and textured tiles, and numeric anchors.
class QVStyleV1 {
public:
    void configureDefaultStyleSheet(StyleSheet sheet);
    void configureDefaultStyleSheet(const std::string& modulePath);

    /// Adopts the game's `ConfigQVStyle` when none is configured; null when there is neither.
    Ref<const StyleSheet> defaultStyleSheet();

    Ref<TextObject> newText(const TextParamsV1& params = {});
    Ref<TextObject> newMultilineText(const TextParamsV1& params = {});
    Ref<TextObject> newAlignedText(const TextParamsV1& params = {});
    Ref<UpdatableText> newUpdatableText(const UpdatableTextParamsV1& params = {});

    static std::optional<Size> getImageSize(const ImageStyle& style);

    /// Null, without a warning, when the style names neither a sheet nor a size.
    static Ref<DisplayObject> newImage(const ImageStyle& style);
    static Ref<DisplayObject> newBackgroundImage(const ImageStyle& style);
    static Ref<StateImage> newStateImage(const StateImage::Params& params);
    static Ref<TiledImage> newTiledImage(const TiledImage::Params& params = {});
    static Ref<TiledSprite> newTiledSprite(const TiledSprite::Params& params = {});

    /// A gradient, and a background of a colour, have their top left corner on the origin.
    Ref<Rect> newGradient(const GradientParamsV1& params = {});
    Ref<DisplayObject> newBackground(const BackgroundParams& params = {});
    Ref<QVParallax> newParallax(const ParallaxParams& params = {});

    Ref<Group> newBorder(const BorderParams& params = {});
    Ref<Box> newBox(const Box::Params& params);
    Ref<Header> newHeader(const Header::Params& params);

    /// Its position is that of the plate's centre, wherever the label reaches.
    Ref<Holder> newHolder(const Holder::Params& params);
    Ref<PageMarker> newPageMarker(const PageMarker::Params& params);

    /// A pressed frame that the sheet lacks is left empty.
    ButtonOptionsV1 getButtonParamsForStyle(const Style<ButtonStyleV1>& style,
                                            const StyleSheetSource& styleSheet = {});
    Ref<WidgetButton> newButton(const ButtonParamsV1& params = {});
    Ref<QVStateButton> newStateButton(const StateButtonParamsV1& params = {});

    Ref<WidgetScrollView> newScrollView(const ScrollViewParamsV1& params = {});

    /// Null when the style has no orientation.
    Ref<QVScrollList> newTableView(const TableViewParamsV1& params = {});

    /// Centred as if it had no label, and busy until its first fill ends in the next frame.
    Ref<LevelBar> newLevelBar(const LevelBar::Params& params = {});

    template <class CellStyle>
    Ref<const CellStyle> getCellStyle(const Style<CellStyle>& style,
                                      const StyleSheetSource& styleSheet = {}) {
        return qv::getCellStyle(style, sheetFor(styleSheet, CellStyle::kCategory));
    }

private:
    /// The source itself when it names a sheet, else the default sheet, which needs the category.
    StyleSheetSource sheetFor(const StyleSheetSource& source, std::string_view category);

    template <class Record>
    Record resolve(const Style<Record>& style, const StyleSheetSource& source,
                   std::string_view operation) {
        return *getStyle(style, sheetFor(source, Record::kCategory), operation);
    }

    // Each gives what the current builder is to be handed, with no key left to its default sheet.
    TextParams textParams(const TextParamsV1& params);
    Style<TextStyle> labelStyle(const Style<TextStyle>& text, const Style<TextStyle>& shadow = {});
    BackgroundStyle backgroundStyle(const Style<BackgroundStyle>& style,
                                    const StyleSheetSource& source);
    BorderStyle borderStyle(const Style<BorderStyle>& style, const StyleSheetSource& source);
    ButtonOptionsV1 buttonOptions(const ButtonParamsV1& params);

    Ref<const StyleSheet> defaultSheet_;
};

}  // namespace qv::old
