#pragma once

#include <map>

#include "engine/native/TagPlugins.hpp"
#include "qvlibrary/analytics/tags/TagProvider.hpp"

namespace qv {

/// The tags of the native tag manager. That refreshes itself, so there is nothing to fetch or
/// apply: each read gives what it holds at the moment.
class QVGTM : public TagProvider {
public:
    QVGTM();

    std::string_view name() const override { return "gtm"; }
    void initGTM() override;
    bool hasLoadedData() const override { return hasData_; }

    /// The empty text counts as absent.
    std::optional<std::string> getString(const std::string& key) override;
    std::optional<double> getNumber(const std::string& key) override;
    std::optional<bool> getBoolean(const std::string& key) override;

    /// A table is decoded once for as long as somebody holds it.
    Ref<const Json> getTable(const std::string& key) override;

    void fetch(FetchCallback callback) override { answerLater(std::move(callback), true); }
    std::optional<ApplyResult> apply() override { return ApplyResult{}; }
    void pushValue(const std::string& key, const Json& value) override;

private:
    Ref<TagsManagerPlugin> module_;
    bool hasData_ = false;
    std::map<std::string, std::weak_ptr<const Json>> tables_;
};

}  // namespace qv
