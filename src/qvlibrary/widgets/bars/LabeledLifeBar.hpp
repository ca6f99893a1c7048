#pragma once

#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/widgets/bars/QVLifeBar.hpp"

namespace qv {

/// A life bar with a label, such as "25/100", that counts to each new value while the bar moves.
class LabeledLifeBar : public QVLifeBar {
public:
    struct Params {
        QVLifeBar::Params bar;  ///< It has another default mask, and steps of 200 ms.
        double totalValue = 0;
        Style<TextStyle> labelStyle = 1;
        Vec2 labelOffset;
        std::string labelFormat = "%s/%s";  ///< Takes the value and the total.
        std::string valueLabelFormat = "%d";
        std::string totalLabelFormat = "%d";
        double anchorX = 0.5;  ///< Of the label.
        double anchorY = 0.5;
        std::optional<ReferencePoint> labelReferencePoint;  ///< Wins over the anchors.
    };

    explicit LabeledLifeBar(const Params& params);

    void stop() override;
    void pause() override;
    void resume() override;

    UpdatableText& label() const { return *label_; }

private:
    void onValueChange(double value, bool animated) override;
    Millis countingTime(double change) const;

    Ref<UpdatableText> label_;
};

}  // namespace qv
