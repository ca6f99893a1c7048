#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "engine/native/BackendPlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A cloud object, read and written like a record: `player["score"] = 12`.
class CloudProxy {
public:
    struct Field {
        Json operator*() const { return object->get(key); }
        void operator=(const Json& value) const { object->set(key, value); }

        Ref<CloudObject> object;
        std::string key;
    };

    explicit CloudProxy(Ref<CloudObject> object) : object_(std::move(object)) {}

    Field operator[](std::string key) const { return {object_, std::move(key)}; }

private:
    Ref<CloudObject> object_;
};

/// Cloud objects by name. Each can be changed, but none can be added, replaced or removed.
class CloudTableProxy {
public:
    explicit CloudTableProxy(const std::map<std::string, Ref<CloudObject>>& objects)
        : proxies_(objects.begin(), objects.end()) {}

    /// Null when there is none of that name.
    const CloudProxy* find(const std::string& name) const {
        const auto found = proxies_.find(name);
        return found == proxies_.end() ? nullptr : &found->second;
    }

    auto begin() const { return proxies_.begin(); }
    auto end() const { return proxies_.end(); }
    std::size_t size() const { return proxies_.size(); }

private:
    std::map<std::string, CloudProxy> proxies_;
};

}  // namespace qv
