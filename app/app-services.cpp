#include "app-services.h"

#include "api/firestore/_base.h"
#include "blocs/preset-status.jobs.h"
#include "utils/when-done.h"
#include "i18n/locale-settings.h"
#include "utils/app-themes.h"
#include "utils/qt-tick-source.h"

#include <QNetworkInformation>
#include <QStandardPaths>

namespace movara {

AppServices::AppServices(embedding::BinaryMessenger &messenger, const Edition &edition)
    : editionGlobals(edition), logger(log()), timer(std::make_unique<QtTickSource>()), documents(messenger),
      backend(messenger), preferences(messenger), settings(preferences),
      appearance(messenger, platformBrightness), selectedBrightness(settings, platformBrightness),
      theme(themes::themeForEdition(edition.id)), m_recordLog(logger), m_recordTexts(LocaleSettings::instance()),
      m_timerInstance(timer), m_config(std::make_unique<ConfigState>(configServices())),
      m_organization(std::make_unique<OrganizationState>(&preferences)), m_users(std::make_unique<UsersState>()),
      m_userEvents(std::make_unique<UsersEventState>()),
      m_exerciseStatuses(std::make_unique<ExerciseStatusState>()),
      m_exerciseEntries(std::make_unique<ExerciseEntryState>()), m_auth(std::make_unique<AuthState>(authServices())),
      m_recordServices(forRecords())
{
    firestore::setDefaultDatabase(&documents);
    Theme::install(&theme);
    theme.setDark(selectedBrightness.brightness() == Brightness::dark);
    QObject::connect(&selectedBrightness, &SelectedBrightness::brightnessChanged, &theme,
                     [this] { theme.setDark(selectedBrightness.brightness() == Brightness::dark); });
    resets.join(ResetStep::organization, [] { OrganizationState::reset(); });
    resets.join(ResetStep::exerciseStatus, [] { ExerciseStatusState::reset(); });
    resets.join(ResetStep::userEvents, [] { UsersEventState::reset(); });
    resets.join(ResetStep::users, [] { UsersState::reset(); });
    // Every change of the account's user document may be the one that shows an account not yet migrated.
    QObject::connect(&auth(), &AuthState::userChanged, &auth(), [this] {
        if (auth().hasUser())
            leaveRunning(&auth(), migratePresetStatuses(), "Migrating preset statuses");
    });
}

AppServices::~AppServices()
{
    Theme::install(nullptr);
    firestore::setDefaultDatabase(nullptr);
}

ConfigState::Services AppServices::configServices()
{
    return ConfigState::Services{
        .settings = &settings,
        .texts = &LocaleSettings::instance(),
        .edition = editionGlobals.movaraAppId(),
        .deviceLocaleName = {},
        .attach = [this](ConfigState &config) { follow(config); },
    };
}

void AppServices::followConfig(std::function<void(ConfigState &)> follower)
{
    follower(config());
    m_configFollowers.push_back(std::move(follower));
}

void AppServices::setInitialDataLoad(std::function<void()> fetchNeededData, std::function<void()> forgetFetchedUid)
{
    m_fetchNeededData = std::move(fetchNeededData);
    m_forgetFetchedUid = std::move(forgetFetchedUid);
}

void AppServices::follow(ConfigState &config)
{
    for (const auto &follower : m_configFollowers)
        follower(config);
    theme.setAppTheme(config.appTheme());
    QObject::connect(&config, &ConfigState::appThemeChanged, &theme,
                     [this, &config] { theme.setAppTheme(config.appTheme()); });
    // Without a platform backend that reports the transport, the connection counts as mobile, so media
    // views save data rather than spend it.
    if (QNetworkInformation::load(QNetworkInformation::Feature::TransportMedium)) {
        QNetworkInformation *network = QNetworkInformation::instance();
        const auto follow = [&config, network] {
            config.setConnectionIsMobile(network->transportMedium() == QNetworkInformation::TransportMedium::Cellular);
        };
        follow();
        QObject::connect(network, &QNetworkInformation::transportMediumChanged, &config, follow);
    }
}

AuthState::Services AppServices::authServices()
{
    return AuthState::Services{
        .settings = &settings,
        .resets = &resets,
        .isCoachingPlatform = editionGlobals.isCoachingPlatform,
        // The loader joins after the services are built; until then a change of account starts nothing.
        .fetchNeededData = [this] { if (m_fetchNeededData) m_fetchNeededData(); },
        .forgetFetchedUid = [this] { if (m_forgetFetchedUid) m_forgetFetchedUid(); },
    };
}

ModelServices AppServices::forRecords()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ModelServices{
        .language = &ConfigState::language(),
        .user = &m_auth.instance(),
        .organization = &OrganizationState::scope(),
        .settings = &settings,
        .texts = &m_recordTexts,
        .exerciseStatuses = &ExerciseStatusState::source(),
        .log = &m_recordLog,
        .edition = &editionConfig,
        .isCoachingPlatform = editionGlobals.isCoachingPlatform,
        .appDataFolder = dataFolder.isEmpty() ? std::nullopt
                                              : std::optional(std::filesystem::path(dataFolder.toStdString())),
    };
}

} // namespace movara
