#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qvlibrary/analytics/tags/TagTable.hpp"
#include "qvlibrary/analytics/tags/TagsFetch.hpp"

namespace qv {

/// By the provider's name. One that had nothing to apply is left out.
using ApplyResults = std::map<std::string, ApplyResult, std::less<>>;

/// The remote configuration. A tag is the first value of the right type that a provider has, else
/// its default from the shipped files; a missing or mistyped default fails an assertion.
///
///     const int maxEnergy = tags().getTable("kEnergyConstants").getInt("kMaxEnergy");
///
/// It also feeds the providers' data layer, by which they choose the values for a player.
class QVTagsManager {
public:
    /// Asks the engagement service, Firebase in a build that uses it, and the tag manager.
    QVTagsManager();

    /// Asks these, in their order. They must outlive the manager.
    explicit QVTagsManager(std::vector<TagProvider*> providers);

    std::string getString(const std::string& key);
    double getNumber(const std::string& key);
    bool getBoolean(const std::string& key);
    TagTable getTable(const std::string& key);

    /// For a text that names something: the default, unless the remote text is a known name.
    std::string getOneOf(const std::string& key, const std::vector<std::string>& known);

    /// The remote table as it came, unchecked; null when no provider has one.
    Ref<const Json> getTableWithoutDefault(const std::string& key) const;

    /// Visits the remote table's keys, with their values as `getTable` reads them.
    void remotePairs(const std::string& tag, const TableVisitor& visit);

    /// Takes a text, a number or null.
    void pushValue(const std::string& key, const Json& value) const;

    /// Also saves the value, which is pushed again at every launch.
    void pushPersistentValue(const std::string& key, const Json& value);
    void incrementAndPushPersistentValue(const std::string& key);

    /// Downloads fresh values, which wait for the next `apply`.
    void fetch(FetchParams params = {});
    ApplyResults apply();

    /// Tells each provider's own analytics module how its fetch went.
    void logFetchApplyAnalytics(const FetchResults& fetchResults,
                                const ApplyResults& applyResults) const;

    /// Whether a field that a remote table lacks is reported too.
    void setDisplayErrorMessages(bool enabled) { displayErrorMessages_ = enabled; }

private:
    template <class Value>
    Value findRemote(Value (TagProvider::*getter)(const std::string&),
                     const std::string& key) const;

    void init();
    const Json& defaultOf(const std::string& key, std::string_view type);

    std::vector<TagProvider*> providers_;
    std::optional<Json> defaults_;
    Json persistent_ = Json::object();
    std::list<TagsFetch> fetches_;
    bool displayErrorMessages_ = false;
};

inline QVTagsManager& tags() {
    return require<QVTagsManager>();
}

}  // namespace qv
