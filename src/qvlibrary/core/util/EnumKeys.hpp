#pragma once

#include <map>
#include <string>
#include <variant>

#include "qvlibrary/core/QVConfig.hpp"

namespace qv {

/// Makes keys for enumerations that are put together at run time: their readable names in a debug
/// build, otherwise numbers from 1 that are unique within their group only.
class EnumKeys {
public:
    using Key = std::variant<int, std::string>;

    Key newKeyGroup(std::string name = {}) {
        if (configQV().debug) return name;
        return ++groups_;
    }

    Key newKey(std::string name, const Key& group = kGeneralGroup) {
        if (configQV().debug) return name;
        return ++keys_[group];
    }

private:
    static constexpr int kGeneralGroup = 0;

    int groups_ = 0;
    std::map<Key, int> keys_;
};

}  // namespace qv
