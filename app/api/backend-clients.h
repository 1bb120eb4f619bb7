#pragma once

#include "sdk/auth-client.h"
#include "sdk/functions-client.h"
#include "sdk/remote-config-client.h"
#include "sdk/service-channel.h"

namespace movara {

/// The App's clients of the back-end services, none of them owned here; the composition root installs
/// them once, tests install their own.
struct BackendClients {
    AuthClient *auth = nullptr;
    FunctionsClient *functions = nullptr;
    RemoteConfigClient *remoteConfig = nullptr;
    /// The analytics services; product and session analytics stay absent when their set-up failed.
    const ServiceChannel *productAnalytics = nullptr;
    const ServiceChannel *hostedAnalytics = nullptr;
    const ServiceChannel *sessionAnalytics = nullptr;
    const ServiceChannel *crashReporting = nullptr;
    /// The storage service, which tells where the media endpoints are.
    const ServiceChannel *storage = nullptr;
};

BackendClients &backendClients();

/// Fails with std::logic_error when the client is not installed.
AuthClient &authClient();
FunctionsClient &functionsClient();

} // namespace movara
