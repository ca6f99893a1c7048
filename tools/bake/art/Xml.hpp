#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/core/Files.hpp"

namespace bake {

/// An element, or a run of text when it has no name.
struct XmlNode {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;
    std::string place;  ///< File and line, for messages.

    std::optional<std::string> attribute(std::string_view key) const;
};

/// The file's root element, without comments.
XmlNode readXml(const Path& file);

/// The text as it must be written between tags or double quotes.
std::string escapeXml(std::string_view text);

}  // namespace bake
