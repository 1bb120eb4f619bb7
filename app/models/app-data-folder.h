#pragma once

#include <filesystem>

namespace movara {

/// Whether the path, with its links and ".." resolved, lies inside the App's data folder: only such local
/// paths named by stored records are read, played or sent.
bool isInsideAppDataFolder(const std::filesystem::path &path);

} // namespace movara
