#include "printed-lines.h"

#include <cstdio>
#include <poll.h>
#include <regex>
#include <unistd.h>

namespace movara::test_support {

PrintedLines::PrintedLines()
{
    m_out.fd = STDOUT_FILENO;
    m_err.fd = STDERR_FILENO;
    for (Stream *stream : {&m_out, &m_err})
        follow(*stream);
}

PrintedLines::~PrintedLines()
{
    for (Stream *stream : {&m_out, &m_err}) {
        std::fflush(stream->fd == STDOUT_FILENO ? stdout : stderr);
        if (stream->saved >= 0)
            dup2(stream->saved, stream->fd);
    }
    m_stopping = true;
    for (Stream *stream : {&m_out, &m_err})
        restore(*stream);
}

void PrintedLines::follow(Stream &stream)
{
    std::fflush(stream.fd == STDOUT_FILENO ? stdout : stderr);
    int ends[2];
    if (pipe(ends) != 0)
        return;
    stream.saved = dup(stream.fd);
    dup2(ends[1], stream.fd);
    close(ends[1]);
    stream.readEnd = ends[0];
    // Passes every byte on as it comes, until the stream is put back and the pipe holds no more: a program the
    // App started may still hold the pipe open, so its end is not waited for.
    stream.reader = std::thread([this, &stream] {
        char buffer[4096];
        for (;;) {
            pollfd ready{stream.readEnd, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0) {
                if (m_stopping)
                    return;
                continue;
            }
            const ssize_t read = ::read(stream.readEnd, buffer, sizeof buffer);
            if (read <= 0)
                return;
            (void)!::write(stream.saved, buffer, size_t(read));
            const std::lock_guard lock(m_guard);
            stream.partial.append(buffer, size_t(read));
            for (size_t end; (end = stream.partial.find('\n')) != std::string::npos;) {
                m_lines.push_back(stream.partial.substr(0, end));
                stream.partial.erase(0, end + 1);
            }
        }
    });
}

void PrintedLines::restore(Stream &stream)
{
    if (stream.saved < 0)
        return;
    stream.reader.join();
    close(stream.readEnd);
    close(stream.saved);
}

std::vector<std::string> PrintedLines::lines() const
{
    const std::lock_guard lock(m_guard);
    return m_lines;
}

std::vector<std::string> pictureTrouble(const std::vector<std::string> &lines)
{
    // The network's word for a host it cannot reach, the picture loader's for a picture it cannot show, and
    // the App's for a view shown without its picture.
    static const std::regex trouble(R"(Host \S+ not found|Cannot open: |Error decoding: |Error transferring |)"
                                    R"(Invalid image data: |Shown without its picture)");
    std::vector<std::string> found;
    for (const std::string &line : lines)
        if (std::regex_search(line, trouble))
            found.push_back(line);
    return found;
}

} // namespace movara::test_support
