#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace movara::test_support {

/// Everything the process prints on its standard output and error while it lives, line by line, as the App's
/// log reaches a reader: its records, and the toolkit's messages. What is printed still reaches the terminal.
class PrintedLines {
public:
    PrintedLines();
    ~PrintedLines();
    PrintedLines(const PrintedLines &) = delete;
    PrintedLines &operator=(const PrintedLines &) = delete;

    /// The whole lines printed so far.
    std::vector<std::string> lines() const;

private:
    struct Stream {
        int fd = -1;
        int saved = -1;
        int readEnd = -1;
        std::string partial;
        std::thread reader;
    };
    void follow(Stream &stream);
    /// Waits for the stream's reader once the stream is put back.
    void restore(Stream &stream);

    Stream m_out;
    Stream m_err;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_guard;
    std::vector<std::string> m_lines;
};

/// The lines that tell of a picture that was not shown: a host that was not found, or a picture that could not
/// be loaded, at any level.
std::vector<std::string> pictureTrouble(const std::vector<std::string> &lines);

} // namespace movara::test_support
