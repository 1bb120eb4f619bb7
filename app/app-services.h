#pragma once

#include "api/backend-connection.h"
#include "embedding/binary-messenger.h"
#include "models/services/model-services.h"
#include "sdk/document-database.h"
#include "sdk/preferences.client.h"
#include "utils/app-settings.h"
#include "utils/assets.h"
#include "utils/logger-record-log.h"
#include "utils/platform-brightness.h"
#include "utils/selected-brightness.h"
#include "utils/values.h"

namespace movara {

/// The App's process-wide services, built once by the composition root in the order they depend on each
/// other and handed to classes by constructor; nothing looks them up. While it lives, the records reach
/// their services (settings, log, organisation scope, edition switches) through it.
class AppServices {
public:
    AppServices(embedding::BinaryMessenger &messenger, const Edition &edition);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    EditionGlobals editionGlobals;
    EditionConfig editionConfig;
    /// The default database of every document routine while the services live.
    DocumentDatabase documents;
    /// The clients of the other back-end services, installed for the back-end routines while they live.
    BackendConnection backend;
    PreferencesClient preferences;
    AppSettings settings;
    PlatformBrightness platformBrightness;
    SelectedBrightness selectedBrightness;

private:
    static ModelServices forRecords(AppServices &services);

    LoggerRecordLog m_recordLog;
    // Last, so that the records' services go before what they point at.
    ModelServicesScope m_recordServices;
};

} // namespace movara
