#pragma once

#include <string>

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "game/model/Stats.hpp"
#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {
class QVContentStack;
class TextObject;
}  // namespace qv

namespace game {

class Case;

/// One client at a glance: the time left, the name, and the three stats against the goal. It
/// follows the client while it is started, and has a button that opens the briefing again.
class ClientInfo : public Group, public QVGameObject {
public:
    /// What it covers, about its position. At the client screen's scale its middle lies 25 units
    /// above the position, where the coach mark centres its box.
    static constexpr Bounds kBounds{-72, -118, 72, 72};

    /// The time left in its largest whole unit, such as "3" and "days to go!".
    struct TimeLeft {
        std::string number;
        std::string unit;

        bool operator==(const TimeLeft&) const = default;
    };

    ClientInfo(QVContentStack& contentStack, Ref<Case> client);

    static TimeLeft timeString(Seconds left);

    void updateCurrentValues();
    void updateDeadline(Seconds left);

private:
    struct Row {
        Ref<TextObject> currentValue;
        Ref<DisplayObject> checkMark;
    };

    void addRows();
    void addDeadline();
    void onStart() override;
    void briefingButtonEvent();

    QVContentStack& contentStack_;
    Ref<Case> client_;
    PerStat<Row> rows_;
    Ref<TextObject> deadlineNumber_;
    Ref<TextObject> deadlineText_;
};

}  // namespace game
