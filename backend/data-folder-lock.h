#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace movara::backend {

/// One program per data folder: the holder of this lock is the only process that uses the folder's stores,
/// whose listeners hear only their own process's commits. The lock is an advisory lock on a file in the
/// folder, so the system lets it go when its holder ends, however it ends.
class DataFolderLock {
public:
    /// Takes the folder's lock, creating the folder (private) when it is missing. None when another holder
    /// has it; refusal then explains who, for people.
    static std::unique_ptr<DataFolderLock> acquire(const std::filesystem::path &folder, std::string &refusal);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    static constexpr const char *kFileName = "instance.lock";

private:
    explicit DataFolderLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace movara::backend
