#pragma once

#include "qvlibrary/core/QVGameObject.hpp"
#include "qvlibrary/persistence/QVAsyncData.hpp"

namespace qv {

/// A countdown on the wall clock, in seconds since the epoch.
struct RealWorldClock {
    Seconds startTime{};
    Seconds endTime{};
    std::optional<Seconds> pauseTime;

    /// Nothing when the record is not a clock.
    static std::optional<RealWorldClock> fromJson(const Json& record);
    Json toJson() const;
};

/// Named countdowns that survive restarts. While it is started it holds the saved clocks, and posts
/// each on the shared bus, under its prefix and key, at every change and every tick.
class QVRealWorldClocks : public QVGameObject {
public:
    struct Config {
        std::string filename = "qvrealworldclocks.json";
        Millis tickDelay = 1000ms;
        GameObjectSignals gameObjectNotifications;
        SignalPath notificationsPrefix;
    };

    /// Whether a change goes to disk at once.
    enum class Save { now, later };

    struct Values {
        double elapsedFraction = 0;  ///< Not clamped.
        Seconds now{};
        Seconds startTime{};
        Seconds endTime{};  ///< Infinite while the clock is paused.
    };

    explicit QVRealWorldClocks(const Config& config);

    static Values getValuesOf(const RealWorldClock& clock);
    static double clampElapsedFraction(double fraction) { return std::clamp(fraction, 0.0, 1.0); }

    /// Hears the signal of one clock.
    Connection listen(const std::string& key,
                      std::function<void(const RealWorldClock&)> listener) const;

    std::optional<RealWorldClock> getClock(const std::string& key) const;

    /// A clock that runs from now.
    void setClock(const std::string& key, Millis length, Save save = Save::now);
    void setAbsoluteClock(const std::string& key, const RealWorldClock& clock,
                          Save save = Save::now);

    /// A cleared clock posts nothing.
    void clearClock(const std::string& key) { data_.writeLocalDataAndSave(key, nullptr); }
    void clearAllClocks() { data_.clearLocalDataAndSave(); }

    // These five throw when there is no such clock. A time that is not given is now.
    void pauseClock(const std::string& key, std::optional<Seconds> time = {},
                    Save save = Save::now);
    void resumeClock(const std::string& key, std::optional<Seconds> time = {},
                     Save save = Save::now);
    void translateClock(const std::string& key, Seconds delta, Save save = Save::now);
    void scaleClock(const std::string& key, double scale, Save save = Save::now);

    /// Stretches the clock about a moment; a paused one about the moment of its pause.
    void scaleClockRelativeTo(const std::string& key, double scale, Seconds anchor,
                              Save save = Save::now);

    /// Saves all the clocks.
    void saveClock() const { data_.overwriteSavedData(); }

    /// Posts every clock.
    void update() { data_.notifyAllCurrentData(); }
    void startUpdateTask(Millis tick);

protected:
    void onStart() override;
    void onStop() override;

private:
    RealWorldClock existingClock(const std::string& key, std::string_view operation) const;

    Millis tickDelay_;
    QVAsyncData::DataSignal signals_;
    QVAsyncData data_;
};

}  // namespace qv
