#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// How many things of each kind are alive, so that a leak can be seen from outside.
struct Census {
    int nodes = 0;
    int listeners = 0;
};

/// One launch of the program. It owns every service and module and destroys them in the reverse
/// order of their making. A module that was made later may be gone by then, so a destructor uses
/// `find`, never `require`.
class Runtime {
public:
    /// Becomes the current runtime; there is one at a time.
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static Runtime* currentOrNull();

    /// The one instance of `T`, built on first use unless it has to be provided.
    template <class T>
    T& require() {
        if (T* module = find<T>()) return *module;
        if constexpr (std::is_default_constructible_v<T>) {
            return provide<T>();
        } else {
            failMissing(typeid(T));
        }
    }

    /// Builds an `Actual` from the arguments as the one instance of `T`.
    template <class T, class Actual = T, class... Args>
    Actual& provide(Args&&... args) {
        const Loading loading(*this, &kKey<T>, typeid(T));
        auto* module = new Actual(std::forward<Args>(args)...);
        adopt({&kKey<T>, module, [](void* owned) { delete static_cast<Actual*>(owned); }},
              static_cast<T*>(module));
        return *module;
    }

    /// The instance of `T` if there is one by now.
    template <class T>
    T* find() const {
        return static_cast<T*>(lookUp(&kKey<T>));
    }

    const std::shared_ptr<Census>& census() const { return census_; }

private:
    using Key = const void*;

    template <class T>
    static constexpr char kKey = 0;

    struct Module {
        Key key;
        void* owned;
        void (*destroy)(void*);
    };

    /// Marks a module as under construction, which catches one that needs itself.
    class Loading {
    public:
        Loading(Runtime& runtime, Key key, const std::type_info& type);
        ~Loading() { runtime_.loading_.pop_back(); }

    private:
        Runtime& runtime_;
    };

    void* lookUp(Key key) const;
    void adopt(Module module, void* instance);
    [[noreturn]] static void failMissing(const std::type_info& type);

    std::shared_ptr<Census> census_ = std::make_shared<Census>();
    std::unordered_map<Key, void*> instances_;
    std::vector<Module> modules_;
    std::vector<Key> loading_;
    bool closing_ = false;
};

/// The current runtime's one instance of `T`, built on first use.
template <class T>
T& require() {
    return Runtime::current().require<T>();
}

/// The current runtime's instance of `T`, or null when there is none. Safe in destructors.
template <class T>
T* findModule() {
    const Runtime* runtime = Runtime::currentOrNull();
    return runtime ? runtime->find<T>() : nullptr;
}

/// A member that keeps its owner in one of the census's counts.
class Counted {
public:
    explicit Counted(int Census::*count);
    ~Counted();
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    std::shared_ptr<int> count_;
};

}  // namespace engine
