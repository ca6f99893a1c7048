#pragma once

#include <filesystem>

/// Links that the player made in the data folder to keep a save elsewhere. A save whose name is a
/// link is kept where the link leads, through a chain of links too, and the link stays: its drafts
/// lie beside that file, and that file's folder is the one flushed.
namespace engine::saveLinks {

/// Where a removal or a rename away of the file goes: the file of that name, itself a link or not,
/// or, for the log, index or journal that SQLite keeps beside a database whose name is a link, the
/// one beside the file that the link leads to.
std::filesystem::path nameOf(const std::filesystem::path& file);

/// Where the file's saves go: the file itself, or, when its name is a link, the file that the link
/// leads to, which need not exist yet, and a database's companions as `nameOf`. A link that leads
/// on relatively does so from its own folder. A chain of links that does not end leaves a link;
/// `checkedPlaceOf` refuses it.
std::filesystem::path placeOf(const std::filesystem::path& file);

/// As `placeOf`, but throws a `FileError` that names the file when its links lead to no place
/// where a save can be kept: a folder, what is not a regular file, or a chain that does not end.
std::filesystem::path checkedPlaceOf(const std::filesystem::path& file);

}  // namespace engine::saveLinks
