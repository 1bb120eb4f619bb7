#include "app-services.h"

#include "api/firestore/_base.h"
#include "blocs/organization.state.h"

#include <QStandardPaths>

namespace movara {

AppServices::AppServices(embedding::BinaryMessenger &messenger, const Edition &edition)
    : editionGlobals(edition), documents(messenger), backend(messenger), preferences(messenger), settings(preferences),
      selectedBrightness(settings, platformBrightness), m_recordServices(forRecords(*this))
{
    firestore::setDefaultDatabase(&documents);
}

AppServices::~AppServices()
{
    firestore::setDefaultDatabase(nullptr);
}

ModelServices AppServices::forRecords(AppServices &services)
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ModelServices{
        .organization = &OrganizationState::scope(),
        .settings = &services.settings,
        .log = &services.m_recordLog,
        .edition = &services.editionConfig,
        .isCoachingPlatform = services.editionGlobals.isCoachingPlatform,
        .appDataFolder = dataFolder.isEmpty() ? std::nullopt
                                              : std::optional(std::filesystem::path(dataFolder.toStdString())),
    };
}

} // namespace movara
