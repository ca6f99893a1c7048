#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The base of every interface to a service of the phone's.
class Plugin {
public:
    virtual ~Plugin() = default;
};

/// The plug-ins that the host has, by name. The program copes with any of them being absent.
class Plugins {
public:
    void add(std::string name, std::shared_ptr<Plugin> plugin) {
        plugins_.insert_or_assign(std::move(name), std::move(plugin));
    }

    /// Null when there is no plug-in of that name with that interface.
    template <class Interface = Plugin>
    std::shared_ptr<Interface> find(std::string_view name) const {
        const auto found = plugins_.find(name);
        if (found == plugins_.end()) return nullptr;
        return std::dynamic_pointer_cast<Interface>(found->second);
    }

private:
    std::map<std::string, std::shared_ptr<Plugin>, std::less<>> plugins_;
};

}  // namespace engine
