#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

/// A frame of a sprite sheet: "male/running_glasses" is "running_glasses" of "Male-sheet".
struct SheetImageName {
    std::string sheetName;
    std::string imageName;
};

/// Something that the skeleton's user supplies: "_txt/title" is the text "title".
struct CustomName {
    std::string customAttachmentType;
    std::string customAttachmentName;
};

using AttachmentNames = std::variant<SheetImageName, CustomName>;

/// Splits the name of an attachment or of a keyed event at its first "/"; nothing when it has none.
std::optional<AttachmentNames> namesFromDataPath(std::string_view name);

}  // namespace qv
