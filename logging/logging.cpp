#include "logging/logging.h"

#include <map>
#include <mutex>
#include <vector>

namespace movara {

namespace {

struct RootState {
    std::mutex mutex;
    LogLevel level = LogLevel::info;
    std::vector<std::shared_ptr<Logger::Listener>> listeners;
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> named;
};

RootState &rootState()
{
    static RootState state;
    return state;
}

} // namespace

const char *logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::all: return "ALL";
    case LogLevel::finest: return "FINEST";
    case LogLevel::finer: return "FINER";
    case LogLevel::fine: return "FINE";
    case LogLevel::config: return "CONFIG";
    case LogLevel::info: return "INFO";
    case LogLevel::warning: return "WARNING";
    case LogLevel::severe: return "SEVERE";
    case LogLevel::shout: return "SHOUT";
    case LogLevel::off: return "OFF";
    }
    return "UNKNOWN";
}

std::string formatLogRecord(const LogRecord &record)
{
    return std::string(logLevelName(record.level)) + ": " + record.loggerName + ": " + record.message;
}

Logger &Logger::root()
{
    static Logger root("");
    return root;
}

Logger &Logger::named(const std::string &name)
{
    auto &state = rootState();
    std::lock_guard lock(state.mutex);
    auto &logger = state.named[name];
    if (!logger)
        logger.reset(new Logger(name));
    return *logger;
}

void Logger::log(LogLevel level, std::string_view message) const
{
    if (level == LogLevel::all || level == LogLevel::off)
        return;
    std::vector<std::shared_ptr<Listener>> listeners;
    {
        auto &state = rootState();
        std::lock_guard lock(state.mutex);
        if (level < state.level)
            return;
        listeners = state.listeners;
    }
    // Listeners run outside the lock so that one may log in turn.
    const LogRecord record{level, m_name, std::string(message)};
    for (const auto &listener : listeners)
        (*listener)(record);
}

void Logger::setRootLevel(LogLevel level)
{
    auto &state = rootState();
    std::lock_guard lock(state.mutex);
    state.level = level;
}

LogLevel Logger::rootLevel()
{
    auto &state = rootState();
    std::lock_guard lock(state.mutex);
    return state.level;
}

Logger::Subscription Logger::listen(Listener listener)
{
    auto shared = std::make_shared<Listener>(std::move(listener));
    auto &state = rootState();
    std::lock_guard lock(state.mutex);
    state.listeners.push_back(shared);
    return Subscription(std::move(shared));
}

Logger::Subscription &Logger::Subscription::operator=(Subscription &&other)
{
    if (this != &other) {
        Subscription old(std::move(*this));
        m_listener = std::move(other.m_listener);
    }
    return *this;
}

Logger::Subscription::~Subscription()
{
    if (!m_listener)
        return;
    auto &state = rootState();
    std::lock_guard lock(state.mutex);
    std::erase(state.listeners, m_listener);
}

Logger::Listener consolePrinter(std::FILE *stream)
{
    return [stream](const LogRecord &record) {
        const std::string line = formatLogRecord(record) + "\n";
        std::fputs(line.c_str(), stream);
        std::fflush(stream);
    };
}

} // namespace movara
