/*
 * Overlays a remote table on its defaults at read time, one field after another, without building
 * a merged table. The typed reads go through get, which compares the two types, and then convert
 * its answer or use a fallback.
 */
#include "qvlibrary/analytics/tags/TagTable.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "qvlibrary/analytics/Values.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"

namespace qv {

TagTable::TagTable(std::string key, const Json& defaults, Ref<const Json> remote,
                   bool reportsAbsent)
    : key_(std::move(key)),
      defaults_(&defaults),
      remote_(std::move(remote)),
      reportsAbsent_(reportsAbsent) {}

Json TagTable::get(const TableKey& key) const {
    const Json& byDefault = valueAt(*defaults_, key);
    if (!remote_) return byDefault;

    const Json& remote = valueAt(*remote_, key);
    // With such a default the remote field is returned unchecked, even when it is null. For a
    // default of false and no remote field, get gives null and getBoolean then finds the false
    // through getDefault.
    const bool untyped = byDefault.is_null() || asBool(byDefault) == false;
    if (untyped || typeNameOf(remote) == typeNameOf(byDefault)) return remote;

    // A remote field that is merely absent is reported just when reportsAbsent_ is set.
    if (!remote.is_null() || reportsAbsent_) {
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("QVTagsManager: GTM table '{}' has value with wrong type in key '{}'. "
                        "Expected '{}' got '{}'",
                        key_, toText(key), typeNameOf(byDefault), typeNameOf(remote)));
    }
    return byDefault;
}

double TagTable::getNumber(const std::string& key, double fallback) const {
    return asNumber(get(key)).value_or(fallback);
}

int TagTable::getInt(const std::string& key, int fallback) const {
    // get checks that both values are numbers, not that the remote one converts to an int. When it
    // does not, the default is tried before the fallback.
    return asInt(get(key)).value_or(asInt(getDefault(key)).value_or(fallback));
}

bool TagTable::getBoolean(const std::string& key, bool fallback) const {
    return asBool(get(key)).value_or(asBool(getDefault(key)).value_or(fallback));
}

std::string TagTable::getString(const std::string& key, const std::string& fallback) const {
    return asText(get(key)).value_or(fallback);
}

QVTableProxy TagTable::proxy() const {
    // The lambda holds a copy of the view, which keeps the remote table alive; the defaults are
    // still held by pointer.
    return QVTableProxy(
        *defaults_, [view = *this](const TableKey& key) { return view.get(key); },
        QVTableProxy::readOnlyNewIndex);
}

}  // namespace qv
