#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

struct NativeAdInfo {
    std::string title;
    std::string description;
    std::optional<double> rating;  ///< In the store.
};

/// A native ad's picture. Its owner lays it out beside the ad's texts, and opens it at a tap.
class NativeAdView : public Group {
public:
    virtual NativeAdInfo getInfo() const = 0;

    /// Takes the player to what is advertised.
    virtual void open() const = 0;

    /// The ad's icon, for an owner that lays it out itself; null for a view without one.
    virtual Ref<DisplayObject> image() const { return nullptr; }

    NativeAdInfo info;  ///< Filled in by the manager.
};

}  // namespace qv
