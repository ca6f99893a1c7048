#pragma once

#include "engine/native/EventPlugins.hpp"
#include "qvlibrary/analytics/AnalyticsModule.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {

/// The analytics module of a build with the feature "firebase". Without it, it is not registered
/// and does nothing.
class QVFirebaseAnalytics : public AnalyticsModule {
public:
    QVFirebaseAnalytics();

    std::string_view name() const override { return "firebase"; }

    /// Shortens the name, the keys and the texts to what the service takes.
    void track(const std::string& eventName, const Json& parameters) override;

    void logPurchase(const std::string&, double, const std::string&, const Json&) override {}

    /// Takes a text, a number or null.
    void setUserProperty(const std::string& key, const Json& value) const;
    void setUserId(const std::string& userId) const;

private:
    std::optional<NativePlugin<FirebaseAnalyticsPlugin>> plugin_;
    Connections registration_;
};

}  // namespace qv
