#pragma once

#include "backend/json.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace movara::backend {

/// The server functions that run on this machine, by name. A call answers with a result or fails with a
/// BackendError whose code and message reach the caller; a function without a local handler fails with
/// "unavailable", so the App handles it as it would a server that is down.
class FunctionRegistry {
public:
    /// The caller's uid ("" when signed out) and the request data.
    using Handler = std::function<Json(const Json &data, const std::string &uid)>;

    void add(const std::string &name, Handler handler) { m_handlers[name] = std::move(handler); }
    bool has(const std::string &name) const { return m_handlers.contains(name); }
    /// Every function with a handler, in name order.
    std::vector<std::string> names() const;

    /// Runs the function; any failure other than a BackendError becomes "internal".
    Json call(const std::string &name, const Json &data, const std::string &uid) const;

private:
    std::map<std::string, Handler> m_handlers;
};

} // namespace movara::backend
