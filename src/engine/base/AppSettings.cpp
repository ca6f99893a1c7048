/*
 * Follows a dotted path through nested JSON records: "hosts.ads" looks up "hosts", then "ads"
 * inside that.
 */
#include "engine/base/AppSettings.hpp"

namespace engine {

const Json& AppSettings::at(std::string_view path) const {
    const Json* record = &values_;
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        record = &field(*record, path.substr(0, dot));
        path.remove_prefix(dot + 1);
    }
    return field(*record, path);
}

}  // namespace engine
