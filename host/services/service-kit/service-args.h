#pragma once

#include "backend/json.h"
#include "embedding/encodable-value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara::host {

/// The arguments of one service call as a JSON map, read and checked once on the interface thread. Null
/// arguments read as an empty map. Anything else that is not a map, and any text that is not UTF-8, is
/// refused; so is a missing or mistyped argument when it is read. Refusals throw BackendError
/// "invalid-argument".
class ServiceArgs {
public:
    using Json = backend::Json;

    explicit ServiceArgs(const embedding::EncodableValue &arguments);
    /// The same from arguments already read into JSON (null when a call has none).
    explicit ServiceArgs(Json arguments);

    const Json &json() const { return m_json; }
    bool has(const char *key) const { return m_json.contains(key); }

    std::string text(const char *key) const;
    std::optional<std::string> optionalText(const char *key) const;
    Json map(const char *key) const;
    Json list(const char *key) const;
    bool flag(const char *key, bool fallback) const;
    int64_t integer(const char *key, int64_t fallback) const;
    /// The value under the key, null when it is missing.
    Json value(const char *key) const;

private:
    const Json *find(const char *key) const;

    Json m_json;
};

/// Throws BackendError "invalid-argument", naming the field, when any text or key in the value is not UTF-8.
void requireUtf8(const backend::Json &value);

} // namespace movara::host
