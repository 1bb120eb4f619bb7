#pragma once

#include "models/services/record-log.h"
#include "utils/logging.h"

namespace movara {

/// Lets records log through the logger it is given.
class LoggerRecordLog : public IRecordLog {
public:
    explicit LoggerRecordLog(const Logger &logger) : m_logger(logger) {}

    void info(std::string_view message) override { m_logger.info(message); }
    void warning(std::string_view message) override { m_logger.warning(message); }
    /// The printed line carries the message only; the error stays out of the console, like every
    /// record's error.
    void severe(std::string_view message, std::string_view) override { m_logger.severe(message); }

private:
    const Logger &m_logger;
};

} // namespace movara
