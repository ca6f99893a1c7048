/*
 * Finds a preset by name in a fixed table that holds both melodic instruments, as bank and
 * program, and single drums, as keys of one kit.
 */
#include "bake/sound/Instruments.hpp"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace bake::sound {
namespace {

// Bank 128 is where sound fonts keep percussion. The program stays 0, so drums differ only in
// their key.
constexpr Instrument drum(int key) {
    return {.bank = 128, .drumKey = key};
}

// Programs count from 0, while General MIDI's printed lists count from 1: the trumpet, 57 there,
// is 56 here.
const std::map<std::string_view, Instrument> kInstruments = {
    {"electric-piano", {0, 4}}, {"glockenspiel", {0, 9}},  {"vibraphone", {0, 11}},
    {"marimba", {0, 12}},       {"xylophone", {0, 13}},    {"ukulele", {8, 24}},
    {"funk-guitar", {0, 27}},   {"upright-bass", {0, 32}}, {"finger-bass", {0, 33}},
    {"pizzicato", {0, 45}},     {"harp", {0, 46}},         {"trumpet", {0, 56}},
    {"trombone", {0, 57}},      {"brass", {0, 61}},        {"flute", {0, 73}},
    {"square-lead", {0, 80}},   {"warm-pad", {0, 89}},     {"steel-drums", {0, 114}},
    {"kick", drum(36)},         {"rim", drum(37)},         {"snare", drum(38)},
    {"clap", drum(39)},         {"hi-hat", drum(42)},      {"tom", drum(45)},
    {"open-hat", drum(46)},     {"crash", drum(49)},       {"tambourine", drum(54)},
    {"high-conga", drum(63)},   {"low-conga", drum(64)},   {"shaker", drum(70)},
};

}  // namespace

Instrument instrumentNamed(std::string_view name) {
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) {
        throw std::runtime_error(fmt::format("unknown instrument \"{}\"", name));
    }
    return found->second;
}

}  // namespace bake::sound
