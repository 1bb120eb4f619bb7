#include "api/backend-clients.h"

#include <stdexcept>

namespace movara {

BackendClients &backendClients()
{
    static BackendClients clients;
    return clients;
}

AuthClient &authClient()
{
    if (!backendClients().auth)
        throw std::logic_error("no auth client installed");
    return *backendClients().auth;
}

FunctionsClient &functionsClient()
{
    if (!backendClients().functions)
        throw std::logic_error("no functions client installed");
    return *backendClients().functions;
}

} // namespace movara
