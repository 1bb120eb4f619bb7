#include "backend/private-files.h"

#include "backend/backend-error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movara::backend::privateFiles {

namespace {

[[noreturn]] void fail(const std::string &what, const std::filesystem::path &path)
{
    throw BackendError("internal", what + " " + path.string() + ": " + std::strerror(errno));
}

/// Opens with the private mode and closes up a file an earlier run left open to others.
int openPrivate(const std::filesystem::path &file, int flags)
{
    const int fd = ::open(file.c_str(), flags | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        fail("cannot open", file);
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        fail("cannot restrict", file);
    }
    return fd;
}

} // namespace

void makeDirectory(const std::filesystem::path &folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw BackendError("internal", "cannot create " + folder.string() + ": " + error.message());
    if (::chmod(folder.c_str(), S_IRWXU) != 0)
        fail("cannot restrict", folder);
}

void prepareFile(const std::filesystem::path &file)
{
    ::close(openPrivate(file, O_RDONLY));
}

void append(const std::filesystem::path &file, std::string_view text)
{
    const int fd = openPrivate(file, O_WRONLY | O_APPEND);
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ::close(fd);
            fail("cannot write", file);
        }
        text.remove_prefix(size_t(written));
    }
    if (::close(fd) != 0)
        fail("cannot write", file);
}

} // namespace movara::backend::privateFiles
