#pragma once

#include <string>

#include "engine/base/Lifetime.hpp"
#include "qvlibrary/core/tables/QVTableProxy.hpp"

namespace qv {

/// A read-only view of a table tag. A field is the remote one when that has the type of its
/// default, else the default; a remote field of another type is reported at each read.
class TagTable {
public:
    /// The defaults must outlive the view. The remote table may be null.
    TagTable(std::string key, const Json& defaults, Ref<const Json> remote, bool reportsAbsent);

    /// A field whose default is absent or false is the remote one, whatever its type.
    Json get(const TableKey& key) const;

    // Checked reads. The fallback is for a field that has no default of that type.
    double getNumber(const std::string& key, double fallback = 0) const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBoolean(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    /// The default of a field, for a reader that cannot use the remote value.
    const Json& getDefault(const std::string& key) const { return field(*defaults_, key); }

    /// For walking: it has the keys of the default table.
    QVTableProxy proxy() const;

private:
    std::string key_;
    const Json* defaults_;
    Ref<const Json> remote_;
    bool reportsAbsent_;
};

}  // namespace qv
