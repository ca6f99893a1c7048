#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Who holds a lock: nobody in particular, an object, or a name.
using LockToken = std::variant<std::monostate, const void*, std::string>;

/// A lock that any number of holders can take, each until its handle is given back.
class LockCount {
public:
    Connection lock(LockToken token = {}) {
        ++(*holders_)[token];
        return Connection([holders = holders_, token = std::move(token)] {
            if (const auto held = holders->find(token);
                held != holders->end() && --held->second == 0) {
                holders->erase(held);
            }
        });
    }

    bool isLocked() const { return !holders_->empty(); }
    bool isLockedBy(const LockToken& token) const { return holders_->contains(token); }

private:
    std::shared_ptr<std::map<LockToken, int>> holders_ =
        std::make_shared<std::map<LockToken, int>>();
};

}  // namespace qv
