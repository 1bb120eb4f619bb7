#include "backend/functions/function-registry.h"

#include "backend/backend-error.h"

namespace movara::backend {

Json FunctionRegistry::call(const std::string &name, const Json &data, const std::string &uid) const
{
    const auto found = m_handlers.find(name);
    if (found == m_handlers.end())
        throw BackendError("unavailable", "The server function \"" + name +
                                              "\" is not available in this installation: it has no local server side.");
    try {
        return found->second(data, uid);
    } catch (const BackendError &) {
        throw;
    } catch (const std::exception &e) {
        throw BackendError("internal", e.what());
    }
}

std::vector<std::string> FunctionRegistry::names() const
{
    std::vector<std::string> names;
    for (const auto &[name, handler] : m_handlers)
        names.push_back(name);
    return names;
}

} // namespace movara::backend
