/*
 * Packs up to 64 flags into one integer and reads, changes and lists them by position. Changes go
 * through `setBit` and return a new value, so the caller must keep the result. A position out of
 * range reads as false and a write to it is dropped.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "qvlibrary/core/Assert.hpp"

namespace qv {

/// Flags at the positions 1 to 64; position 1 is the lowest bit.
using BitSet = std::uint64_t;

constexpr bool getBit(BitSet bits, int position) {
    // The range is tested first, because shifting by a negative amount or by 64 and more is
    // undefined.
    return position >= 1 && position <= 64 && (bits >> (position - 1) & 1) != 0;
}

constexpr BitSet setBit(BitSet bits, int position, bool value) {
    if (position < 1 || position > 64) return bits;
    // The 1 must be as wide as the set: an int could not be shifted to the high positions.
    const BitSet bit = BitSet{1} << (position - 1);
    return value ? bits | bit : bits & ~bit;
}

constexpr BitSet andBit(BitSet bits, int position, bool value) {
    return setBit(bits, position, getBit(bits, position) && value);
}

constexpr BitSet orBit(BitSet bits, int position, bool value) {
    return setBit(bits, position, getBit(bits, position) || value);
}

// Keeps the bit when `value` is true and flips it when false.
constexpr BitSet xandBit(BitSet bits, int position, bool value) {
    return setBit(bits, position, getBit(bits, position) == value);
}

constexpr BitSet xorBit(BitSet bits, int position, bool value) {
    return setBit(bits, position, getBit(bits, position) != value);
}

// The first flag goes to the lowest bit: {true, false, true} gives 5. Flags after the 64th are
// dropped.
constexpr BitSet bitMask(std::initializer_list<bool> flags) {
    BitSet bits = 0;
    int position = 0;
    for (const bool flag : flags) {
        bits = setBit(bits, ++position, flag);
    }
    return bits;
}

/// Each position from `first` to `last` with its bit.
inline std::vector<std::pair<int, bool>> bitRange(BitSet bits, int first, int last) {
    ensure(first <= last, "QVMath : bitRange : ERROR : index interval [{},{}] is empty.", first,
           last);
    std::vector<std::pair<int, bool>> range;
    for (int position = first; position <= last; ++position) {
        range.emplace_back(position, getBit(bits, position));
    }
    return range;
}

// An end below 1 gives an empty list here, while the other overload rejects an empty interval.
inline std::vector<std::pair<int, bool>> bitRange(BitSet bits, int last) {
    if (last < 1) return {};
    return bitRange(bits, 1, last);
}

}  // namespace qv
