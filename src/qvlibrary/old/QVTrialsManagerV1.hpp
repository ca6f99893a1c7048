#pragma once

#include <cstdint>
#include <string>

#include "qvlibrary/core/Prelude.hpp"

namespace qv::old {

/// "QVTrialsManager-v1": the application's one credit that refills by whole steps of wall-clock
/// time. `init` comes first. Unlike its successor, it drops the part of a step that has passed.
class QVTrialsManagerV1 {
public:
    struct Params {
        std::string trialsCredit = "kCreditTrial";
        double trialsForUpdate = 1;
        double maxTrials = 50;
        Seconds updateTime{10};
    };

    void init() { init(Params{}); }

    /// A step that takes no time, or adds nothing, is replaced by the default one.
    void init(Params params);

    /// Grants every whole step that has passed since the last one was counted.
    void check() const;

    /// Grants that many steps, up to the ceiling.
    void update(double steps = 1) const;

    /// Zero or less when a step is due.
    Seconds timeToUpdate() const { return params_.updateTime - sinceLastUpdate(); }
    Seconds timeToFullTrials() const;
    bool isMaxed() const { return missing() <= 0; }

private:
    double missing() const;
    static Seconds sinceLastUpdate();

    Params params_;
};

}  // namespace qv::old
