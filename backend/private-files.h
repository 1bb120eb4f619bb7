#pragma once

#include <filesystem>
#include <string_view>

namespace movara::backend {

/// The back end's data is the user's alone: its folders are created 0700 and its files 0600, whatever the
/// process's umask lets through, and data left more open by an earlier run is closed up when it is used.
/// Failures throw BackendError("internal").
namespace privateFiles {

/// Creates the folder (and missing parents) and makes it private to the user.
void makeDirectory(const std::filesystem::path &folder);

/// Creates the file when it is missing and makes it private to the user, so that a library that opens it
/// afterwards (and the side files it derives from it) keeps it so.
void prepareFile(const std::filesystem::path &file);

/// Appends text to a private file, created when missing.
void append(const std::filesystem::path &file, std::string_view text);

} // namespace privateFiles

} // namespace movara::backend
