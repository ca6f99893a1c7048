#pragma once

#include "qvlibrary/contents/QVContentStack.hpp"

namespace qv {

/// One started stack, made when it is first required and shared by all who require it.
struct ContentStackSingleton {
    const Ref<QVContentStack> stack = newStartedContentStack();
};

}  // namespace qv
