#pragma once

#include <memory>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A lock that any number of holders can take, each until its handle is given back.
class LockCount {
public:
    Connection lock() {
        ++*holders_;
        return Connection([holders = holders_] { --*holders; });
    }

    bool isLocked() const { return *holders_ > 0; }

private:
    std::shared_ptr<int> holders_ = std::make_shared<int>(0);
};

}  // namespace qv
