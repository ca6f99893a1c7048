#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// The library's database, for mapped classes that need no file of their own.
namespace qv::QVDB {

constexpr std::string_view fileName = "data.db";

std::filesystem::path path();

/// Replaces the library's database with a prepared one.
void copyDefaultDB(Directory srcFolder, std::string_view srcFile);

}  // namespace qv::QVDB
