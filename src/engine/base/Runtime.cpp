/*
 * Keeps the modules of the current launch, found by a key for each type and destroyed newest
 * first. `Loading` refuses a module that may not be built, and `adopt` registers it once its
 * constructor has returned. Modules required by that constructor are therefore adopted earlier and
 * outlive it.
 */
#include "engine/base/Runtime.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <cxxabi.h>

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;

std::string nameOf(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, so it must go back through `free`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Runtime::Runtime() {
    if (currentRuntime) throw std::logic_error("a runtime is running already");
    currentRuntime = this;
}

Runtime::~Runtime() {
    closing_ = true;
    while (!modules_.empty()) {
        const Module module = modules_.back();
        modules_.pop_back();
        // Forgotten before it is destroyed, so `find` gives null rather than a half-destroyed
        // module.
        instances_.erase(module.key);
        module.destroy(module.owned);
    }
    // Cleared last, because module destructors still reach the runtime through `findModule`.
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw std::logic_error("no runtime is running");
    return *currentRuntime;
}

Runtime* Runtime::currentOrNull() {
    return currentRuntime;
}

Runtime::Loading::Loading(Runtime& runtime, Key key, const std::type_info& type)
    : runtime_(runtime) {
    if (runtime.closing_) throw std::logic_error(nameOf(type) + " is required during shutdown");
    if (runtime.lookUp(key)) throw std::logic_error(nameOf(type) + " is provided twice");
    // The checks come before the push: when this constructor throws, the destructor that pops the
    // key does not run.
    if (std::ranges::count(runtime.loading_, key) > 0) {
        throw std::logic_error("loop or previous error loading module " + nameOf(type));
    }
    runtime.loading_.push_back(key);
}

void* Runtime::lookUp(Key key) const {
    const auto found = instances_.find(key);
    return found == instances_.end() ? nullptr : found->second;
}

void Runtime::adopt(Module module, void* instance) {
    modules_.push_back(module);
    // `instance` is the module as its registered type, whose address can differ from `owned`, the
    // pointer that gets deleted.
    instances_[module.key] = instance;
}

void Runtime::failMissing(const std::type_info& type) {
    throw std::logic_error(nameOf(type) + " has not been provided");
}

Counted::Counted(int Census::*count) {
    // Without a runtime nothing is counted, and the destructor finds `count_` null.
    if (!currentRuntime) return;
    const auto& census = currentRuntime->census();
    // Points at one count but shares ownership of the whole census, so the owner may outlive the
    // runtime.
    count_ = std::shared_ptr<int>(census, &(*census.*count));
    ++*count_;
}

Counted::~Counted() {
    if (count_) --*count_;
}

}  // namespace engine
