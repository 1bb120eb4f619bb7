#pragma once

// Named loggers under one root logger, the one way the host and the App log. A record passes when its level
// is at least the root's level and then reaches every listener of the root; with no listener attached a
// record goes nowhere. Each binary has its own root; both print records in the one form of formatLogRecord.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace movara {

/// Levels from the most to the least detailed; `all` and `off` only make sense as a logger's level.
enum class LogLevel { all, finest, finer, fine, config, info, warning, severe, shout, off };

/// The upper-case name a record is printed with ("INFO", "WARNING", "SEVERE").
const char *logLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string loggerName;
    std::string message;
};

/// A record as the console shows it: level name, logger name and message joined by ": ".
std::string formatLogRecord(const LogRecord &record);

/// One named source of log records; named loggers live for the whole process.
class Logger {
public:
    using Listener = std::function<void(const LogRecord &)>;

    /// The root logger, which holds the level and the listeners.
    static Logger &root();
    /// The logger of that name, created on first use; the same object for every later call.
    static Logger &named(const std::string &name);

    const std::string &name() const { return m_name; }

    void log(LogLevel level, std::string_view message) const;
    void fine(std::string_view message) const { log(LogLevel::fine, message); }
    void info(std::string_view message) const { log(LogLevel::info, message); }
    void warning(std::string_view message) const { log(LogLevel::warning, message); }
    void severe(std::string_view message) const { log(LogLevel::severe, message); }

    /// The root's level decides for every logger; it starts at info.
    static void setRootLevel(LogLevel level);
    static LogLevel rootLevel();

    /// Keeps a listener attached for as long as it lives.
    class Subscription {
    public:
        Subscription() = default;
        explicit Subscription(std::shared_ptr<Listener> listener) : m_listener(std::move(listener)) {}
        Subscription(Subscription &&) = default;
        Subscription &operator=(Subscription &&other);
        ~Subscription();

    private:
        std::shared_ptr<Listener> m_listener;
    };

    /// Adds a listener on the root stream.
    [[nodiscard]] static Subscription listen(Listener listener);

private:
    explicit Logger(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
};

/// A listener that prints every record as one formatted line to the stream.
Logger::Listener consolePrinter(std::FILE *stream = stdout);

} // namespace movara
