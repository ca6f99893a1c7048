#pragma once

#include <algorithm>
#include <span>

namespace qv::QVMath {

/// Gives `min` when the bounds cross.
constexpr double clamp(double input, double min, double max) {
    return std::max(min, std::min(max, input));
}

/// 1 below 2.
constexpr double factorial(int n) {
    double product = 1;
    for (int factor = 2; factor <= n; ++factor) {
        product *= factor;
    }
    return product;
}

/// The smallest prime above the number.
constexpr int nextPrime(int number) {
    for (int candidate = std::max(number + 1, 2);; ++candidate) {
        int divisor = 2;
        while (divisor * divisor <= candidate && candidate % divisor != 0) {
            ++divisor;
        }
        if (divisor * divisor > candidate) return candidate;
    }
}

/// The smallest element, but never more than 10000.
constexpr double minElement(std::span<const double> numbers) {
    double smallest = 10000;
    for (const double number : numbers) {
        smallest = std::min(smallest, number);
    }
    return smallest;
}

}  // namespace qv::QVMath
