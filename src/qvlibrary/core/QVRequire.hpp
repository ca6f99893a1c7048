#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// No module of the wanted type is registered under a path.
class ModuleNotFound : public std::runtime_error {
public:
    explicit ModuleNotFound(const std::string& path)
        : std::runtime_error("module '" + path + "' not found"), path_(path) {}

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The resolver: the modules that are chosen by a text at run time, such as screens, ad networks,
/// fixtures and legacy versions. Each is registered under a path with the type by which it is
/// asked for, so a text from outside can only select among modules of that type.
///
///     resolver.define<AdNetwork, QVVungle>("qvlibrary.QVAds.QVVungle");
///     resolver.defineValue<Fixture>("Fixtures.2", migrateToVersion2);
///     if (const auto fixture = resolver.load<Fixture>("Fixtures.2")) (*fixture)();
///
/// A module that is known at compile time needs none of this: see `engine::require`.
class QVRequire {
public:
    /// Registers a module that the loader builds when it is first asked for.
    template <class Module>
    void define(const std::string& path, std::function<std::shared_ptr<Module>()> loader) {
        add({path, typeid(Module)}, std::move(loader));
    }

    /// Registers a module that is a default-constructed `Actual`.
    template <class Module, class Actual = Module>
    void define(const std::string& path) {
        define<Module>(path, [] { return std::make_shared<Actual>(); });
    }

    /// Registers a module that is a plain value, such as a factory function or a table.
    template <class Module>
    void defineValue(const std::string& path, Module value) {
        define<Module>(path,
                       [value = std::move(value)] { return std::make_shared<Module>(value); });
    }

    /// The module's one instance, remembered by the requested path. Null when there is no such
    /// module, which is silent, or when it fails to load, which is reported.
    template <class Module>
    std::shared_ptr<Module> load(const std::string& path) {
        return std::static_pointer_cast<Module>(recall({path, typeid(Module)}));
    }

    /// As `load`, but the path is resolved afresh.
    template <class Module>
    std::shared_ptr<Module> optionalRequire(const std::string& path) {
        return std::static_pointer_cast<Module>(resolve({path, typeid(Module)}));
    }

    /// The module at exactly this path, with no mapping or versions. Throws when it cannot load.
    template <class Module>
    std::shared_ptr<Module> oldRequire(const std::string& path) {
        return std::static_pointer_cast<Module>(loadExactly({path, typeid(Module)}));
    }

    /// Lets go of the module at this path, so that it is built again once nobody else holds it.
    void unrequire(const std::string& path);

    /// Runs the loading of a module; a failure is reported under the path and gives false. Only
    /// the absence of the module at that path itself passes silently, not that of another module
    /// that the loading needs.
    bool attempt(const std::string& path, const Action& loading);

private:
    using Key = std::pair<std::string, std::type_index>;
    using Instance = std::shared_ptr<void>;

    struct Entry {
        std::function<Instance()> loader;
        Instance instance;
        bool loading = false;
    };

    void add(const Key& key, std::function<Instance()> loader);
    Instance recall(const Key& key);
    Instance resolve(const Key& key);
    Instance loadOrReport(const Key& key);
    Instance loadExactly(const Key& key);
    void report(const std::string& path, std::string message);

    std::map<Key, Entry> entries_;
    std::map<Key, std::weak_ptr<void>> memo_;
    std::map<std::string, std::string> firstFailures_;
};

}  // namespace qv
