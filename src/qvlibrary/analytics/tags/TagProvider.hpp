#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

struct ApplyResult {
    bool hadData = false;
    std::optional<bool> valuesChanged;  ///< Known only when it had data.
    bool hasDeltaness = false;          ///< The provider reports the two above.

    bool operator==(const ApplyResult&) const = default;
};

/// A source of remote values. Its getters are asked only while it has data, and give nothing for a
/// value that is missing or of another type.
class TagProvider {
public:
    using FetchCallback = std::function<void(bool success)>;

    virtual ~TagProvider() = default;

    virtual std::string_view name() const = 0;
    virtual void initGTM() = 0;
    virtual bool hasLoadedData() const = 0;

    virtual std::optional<std::string> getString(const std::string& key) = 0;
    virtual std::optional<double> getNumber(const std::string& key) = 0;
    virtual std::optional<bool> getBoolean(const std::string& key) = 0;
    virtual Ref<const Json> getTable(const std::string& key) = 0;

    /// Starts a download, and answers once, during the call or later.
    virtual void fetch(FetchCallback callback) = 0;

    /// Puts what was fetched into effect; nothing when there is nothing to apply.
    virtual std::optional<ApplyResult> apply() = 0;

    /// Takes a value of the data layer, if the service has one.
    virtual void pushValue(const std::string& /*key*/, const Json& /*value*/) {}

protected:
    /// Null unless the text is the JSON of a record or a list.
    static Ref<const Json> decodeTable(const std::optional<std::string>& text);

    /// Answers a fetch in the next step, unless the provider is gone by then.
    void answerLater(FetchCallback callback, bool success) const;

    Lifetime lifetime_;
};

}  // namespace qv
