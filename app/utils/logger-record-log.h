#pragma once

#include "models/services/record-log.h"
#include "utils/logging.h"

namespace movara {

/// Lets records log through the application's logger.
class LoggerRecordLog : public IRecordLog {
public:
    void info(std::string_view message) override { log().info(message); }
    void warning(std::string_view message) override { log().warning(message); }
    /// The printed line carries the message only; the error stays out of the console, like every
    /// record's error.
    void severe(std::string_view message, std::string_view) override { log().severe(message); }
};

} // namespace movara
