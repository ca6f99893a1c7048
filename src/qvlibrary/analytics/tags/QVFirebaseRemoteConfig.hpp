#pragma once

#include "engine/native/TagPlugins.hpp"
#include "qvlibrary/analytics/tags/TagProvider.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {

/// The remote values of a build with the feature "firebase". Without it, it has none.
class QVFirebaseRemoteConfig : public TagProvider {
public:
    QVFirebaseRemoteConfig();

    std::string_view name() const override { return "firebase"; }
    void initGTM() override;
    bool hasLoadedData() const override { return hasData_; }

    std::optional<std::string> getString(const std::string& key) override;
    std::optional<double> getNumber(const std::string& key) override;
    std::optional<bool> getBoolean(const std::string& key) override;
    Ref<const Json> getTable(const std::string& key) override {
        return decodeTable(getString(key));
    }

    void fetch(FetchCallback callback) override;
    std::optional<ApplyResult> apply() override;

    /// Sets the user property of that name.
    void pushValue(const std::string& key, const Json& value) override;

private:
    bool used_;
    NativePlugin<RemoteConfigPlugin> plugin_;
    bool hasData_ = false;
};

}  // namespace qv
