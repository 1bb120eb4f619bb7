#include "app-services.h"

#include "api/firestore/_base.h"
#include "i18n/locale-settings.h"
#include "utils/qt-tick-source.h"

#include <QStandardPaths>

namespace movara {

AppServices::AppServices(embedding::BinaryMessenger &messenger, const Edition &edition)
    : editionGlobals(edition), logger(log()), timer(std::make_unique<QtTickSource>()), documents(messenger),
      backend(messenger), preferences(messenger), settings(preferences),
      appearance(messenger, platformBrightness), selectedBrightness(settings, platformBrightness), m_recordLog(logger),
      m_recordTexts(LocaleSettings::instance()), m_timerInstance(timer),
      m_organization(std::make_unique<OrganizationState>()), m_recordServices(forRecords())
{
    firestore::setDefaultDatabase(&documents);
}

AppServices::~AppServices()
{
    firestore::setDefaultDatabase(nullptr);
}

ModelServices AppServices::forRecords()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ModelServices{
        .organization = &OrganizationState::scope(),
        .settings = &settings,
        .texts = &m_recordTexts,
        .log = &m_recordLog,
        .edition = &editionConfig,
        .isCoachingPlatform = editionGlobals.isCoachingPlatform,
        .appDataFolder = dataFolder.isEmpty() ? std::nullopt
                                              : std::optional(std::filesystem::path(dataFolder.toStdString())),
    };
}

} // namespace movara
