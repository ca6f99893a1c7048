#pragma once

namespace qv {

/// Makes the device vibrate, behind a switch that the settings keep. It is on at first.
class QVVibrate {
public:
    QVVibrate() { init(); }

    /// Reads the switch.
    bool init();

    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled, bool force = false);

    void vibrate() const;

private:
    bool enabled_ = true;
};

}  // namespace qv
