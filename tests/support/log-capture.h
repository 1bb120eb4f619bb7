#pragma once

#include "logging/logging.h"

#include <algorithm>
#include <string>
#include <vector>

namespace movara::test_support {

/// Collects the messages logged while it lives.
struct LogCapture {
    std::vector<std::string> messages;
    Logger::Subscription subscription =
        Logger::listen([this](const LogRecord &record) { messages.push_back(record.message); });
    bool has(const std::string &prefix) const
    {
        return std::any_of(messages.begin(), messages.end(),
                           [&prefix](const std::string &m) { return m.rfind(prefix, 0) == 0; });
    }
};

} // namespace movara::test_support
