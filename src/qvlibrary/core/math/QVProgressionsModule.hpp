#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "qvlibrary/core/math/QVMath.hpp"

/// Functions from a level or a step to a value.
namespace qv::QVProgressionsModule {

using Progression = std::function<double(int index)>;

/// Index 1 is the first value; any index outside the list, which is not empty, gives the last.
inline Progression tableProgression(std::vector<double> values) {
    return [values = std::move(values)](int index) {
        return index >= 1 && index <= std::ssize(values) ? values[index - 1] : values.back();
    };
}

inline Progression factorial() {
    return QVMath::factorial;
}

inline Progression constant(double value) {
    return [value](int) { return value; };
}

inline Progression linear(double a = 1, double b = 0) {
    return [a, b](int index) { return a * index + b; };
}

inline Progression exponential(double base) {
    return [base](int index) { return std::pow(base, index); };
}

}  // namespace qv::QVProgressionsModule
