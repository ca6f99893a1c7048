#pragma once

#include "qvlibrary/analytics/interactions/QVInteractionConfig.hpp"

/// The vocabulary of criteria. What is stored or aimed at with a wrong type counts as absent.
namespace qv::QVInteractionCommonActions {

namespace update {

void incremental(Json& data, const std::string& name, const Json& posted);

/// Stores true, unless false was posted.
void flag(Json& data, const std::string& name, const Json& posted);

/// As `flag`, under the build's version code.
void flagVersion(Json& data, const std::string& name, const Json& posted);

void value(Json& data, const std::string& name, const Json& posted);
void timestamp(Json& data, const std::string& name, const Json& posted);

}  // namespace update

namespace condition {

/// The count has reached the target.
bool greater(const Json& data, const std::string& name, const Json& target);
bool equals(const Json& data, const std::string& name, const Json& target);

/// No time is stored, or it lies at least the target in the past.
bool timeDiffInDays(const Json& data, const std::string& name, const Json& target);
bool timeDiffInSeconds(const Json& data, const std::string& name, const Json& target);

bool flag(const Json& data, const std::string& name, const Json& target);

/// The newest version with a flag has it set, and this version's flag is the target.
bool flagVersion(const Json& data, const std::string& name, const Json& target);
bool flagOnCurrentVersion(const Json& data, const std::string& name, const Json& target);

/// The count is a multiple of the target, and not 0.
bool multiple(const Json& data, const std::string& name, const Json& target);

/// The build is newer than the one of the last `updateVersion` or, before any, than the target.
bool versionUpdate(const Json& data, const std::string& name, const Json& target);

}  // namespace condition

namespace reset {

void incremental(Json& data, const std::string& name);
void flag(Json& data, const std::string& name);

}  // namespace reset

namespace afterAction {

void updateVersion(QVInteraction& interaction);

}  // namespace afterAction

}  // namespace qv::QVInteractionCommonActions
