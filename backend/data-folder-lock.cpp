#include "backend/data-folder-lock.h"

#include "backend/private-files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movara::backend {

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path &folder, std::string &refusal)
{
    privateFiles::makeDirectory(folder);
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        refusal = "Movara cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // A lock on its own open file: refused to a second opener in this process as in any other.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        const std::string why = std::strerror(errno);
        char holder[32] = {};
        const ssize_t length = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        const std::string pid = length > 0 ? std::string(holder, size_t(length)) : std::string();
        refusal = held ? "Movara is already running" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                             " with the data folder " + folder.string() +
                             ". Close it before starting another: two programs on one data folder would not see "
                             "each other's changes."
                       : "Movara cannot lock the data folder " + folder.string() + ": " + why;
        return nullptr;
    }
    const std::string pid = std::to_string(::getpid());
    // Only the message of a refused program needs the note of who holds the lock; the lock holds without it.
    [[maybe_unused]] const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size());
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock()
{
    ::close(m_fd);
}

} // namespace movara::backend
