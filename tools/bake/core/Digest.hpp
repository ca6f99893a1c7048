#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A fingerprint of a sequence of byte strings.
class Digest {
public:
    Digest& add(std::string_view bytes);
    std::string hex() const;

private:
    std::string parts_;  ///< The hash of each string, one after another.
};

}  // namespace bake
