#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/art/Expander.hpp"
#include "bake/picture/Sheet.hpp"

namespace bake {

/// One of the images that a drawing's file gives.
struct Frame {
    Drawing drawing;
    std::optional<int> scale;  ///< For a picture of its own that has no variants.
};

/// A top-level group with an id, taken out of a drawing's file with all that it refers to.
struct Cutout {
    std::string id;
    std::string content;  ///< What goes between the tags of an SVG document.
    std::string viewBox;  ///< That of the file.
};

/// What drawings share: named values, style rules, pieces, and elements to refer to by id.
class Kit {
public:
    /// Later files may use what earlier ones hold.
    explicit Kit(const std::vector<Path>& files, Scope values = {});

    const Scope& values() const { return values_; }

    /// Every frame of a drawing's file, each a plain SVG document that needs nothing else.
    std::vector<Frame> draw(const Path& file) const;

    std::vector<Cutout> cutOut(const Path& file) const;

private:
    Frame drawFrame(const XmlNode& root, const std::string& name, int index, int count) const;

    /// The shared elements that the fragments refer to, directly or not.
    std::string definitionsFor(const std::vector<Fragment>& fragments) const;

    Scope values_;
    Expander expander_;
    std::string styles_;
    std::vector<Fragment> definitions_;
    std::map<std::string, std::size_t> definitionOf_;  ///< By any id that it holds.
};

}  // namespace bake
