#pragma once

#include <nlohmann/json.hpp>

#include "qvlibrary/core/QVNotification.hpp"

namespace qv {

/// The country that the device is in, as our location service sees it. It asks when it is built.
/// A country is kept as it came, and is null until there is one.
class QVGeolocation {
public:
    /// Carries the field's name and its new value.
    static inline const Signal<std::string, Json> kValueChanged{"valueChanged"};

    QVGeolocation() { updateGeolocation(); }

    /// An answer that fails, or is no record, changes nothing.
    void updateGeolocation();

    const Json& getCurrentGeolocation() const { return currentGeolocation_; }

    const Json& currentLocale() const { return currentLocale_; }
    /// Announced as `kValueChanged / "currentLocale"`.
    void setCurrentLocale(const Json& country);

    /// Hears of changes until the handle is destroyed.
    template <class Callback>
    Connection listen(const Signal<std::string, Json>& signal, Callback callback) {
        return changes_.listen(signal, std::move(callback));
    }

private:
    Json currentLocale_;
    Json currentGeolocation_;
    QVNotification changes_;
    Lifetime lifetime_;
};

}  // namespace qv
