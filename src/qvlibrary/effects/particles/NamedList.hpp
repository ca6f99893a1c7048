#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Things with a unique `name`, in the order of their making.
template <class T>
class NamedList {
public:
    Ref<T> find(std::string_view name) const {
        const auto found =
            std::ranges::find_if(items_, [&](const Ref<T>& item) { return item->name == name; });
        return found == items_.end() ? nullptr : *found;
    }

    void add(Ref<T> item) { items_.push_back(std::move(item)); }
    void remove(const Ref<T>& item) { std::erase(items_, item); }

    const std::vector<Ref<T>>& all() const { return items_; }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace qv
