#pragma once

#include "engine/native/SocialPlugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

std::string_view nameOf(FBResponseEvent::Type type);

/// The event as it is printed and as the Windows phone host sends it: never with its token.
Json toRecord(const FBResponseEvent& event);

/// A type or a phase that is not known becomes `none`.
FBResponseEvent eventFromRecord(const Json& record);

/// The response as one text, whatever it holds.
std::string responseText(const FBResponseEvent& event);

}  // namespace qv
