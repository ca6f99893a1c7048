#pragma once

namespace game::Version2Fixture {

/// Rewrites a version-1 save of the clients, from before looks were shared by both genders and
/// clients gave experience, and then grants the experience of those already completed. False, with
/// nothing granted, when the file cannot be written.
bool run();

}  // namespace game::Version2Fixture
