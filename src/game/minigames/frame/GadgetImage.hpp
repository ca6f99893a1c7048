#pragma once

#include <optional>
#include <string>

namespace game {

class Case;
struct Equipment;

/// The picture that a gadget of the client's gives to a workout's gear, such as
/// `&Equipment::ropeImageName`. Nothing when the client owns no gadget that has one.
std::optional<std::string> gadgetImage(const Case& client, std::string Equipment::*imageName);

}  // namespace game
