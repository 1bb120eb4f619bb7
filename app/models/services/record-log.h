#pragma once

#include <string_view>

namespace movara {

/// The shared application logger as records reach it.
class IRecordLog {
public:
    virtual ~IRecordLog() = default;
    virtual void info(std::string_view message) = 0;
    virtual void warning(std::string_view message) = 0;
    /// A failure: the message and the error's text.
    virtual void severe(std::string_view message, std::string_view error) = 0;
};

} // namespace movara
