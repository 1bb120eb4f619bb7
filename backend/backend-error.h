#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace movara::backend {

/// The error codes that every host service answers with, whatever its channel. A store or an account may
/// add codes of its own ("unauthenticated", "wrong-password", ...), which pass through unchanged.
namespace errorCodes {
inline constexpr const char *invalidArgument = "invalid-argument";
inline constexpr const char *permissionDenied = "permission-denied";
inline constexpr const char *notFound = "not-found";
inline constexpr const char *unavailable = "unavailable";
inline constexpr const char *internal = "internal";
} // namespace errorCodes

/// A refused or failed back-end request: a code the callers tell apart ("permission-denied",
/// "invalid-argument", "not-found", ...) and a message for people.
class BackendError : public std::runtime_error {
public:
    BackendError(std::string code, const std::string &message) : std::runtime_error(message), m_code(std::move(code)) {}
    const std::string &code() const { return m_code; }

private:
    std::string m_code;
};

/// Any exception as the error a caller is answered with: a BackendError stays as it is, malformed JSON (a
/// wrong type, text that is not UTF-8) is "invalid-argument", and everything else is "internal".
BackendError errorFrom(std::exception_ptr error);

} // namespace movara::backend
