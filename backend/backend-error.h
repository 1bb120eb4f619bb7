#pragma once

#include <stdexcept>
#include <string>

namespace movara::backend {

/// A refused or failed back-end request: a code the callers tell apart ("permission-denied",
/// "invalid-argument", "not-found", ...) and a message for people.
class BackendError : public std::runtime_error {
public:
    BackendError(std::string code, const std::string &message) : std::runtime_error(message), m_code(std::move(code)) {}
    const std::string &code() const { return m_code; }

private:
    std::string m_code;
};

} // namespace movara::backend
