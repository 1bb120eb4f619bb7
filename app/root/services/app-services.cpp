#include "root/services/app-services.h"

#include "root/services/ai-assistant.services.h"
#include "root/services/questionnaire.services.h"

#include "api/analytics-logging.h"
#include "api/attachment-url-resolver.h"
#include "api/firestore/_base.h"
#include "api/firestore/users.h"
#include "api/dataconnect/lectures-db-dataconnect.h"
#include "api/functions.h"
#include "api/storage.h"
#include "blocs/assessment-form.state.h"
#include "blocs/preset-status.jobs.h"
#include "blocs/schedule-joins.h"
#include "i18n/locale-settings.h"
#include "models/unique-id.h"
#include "root/services/statistics.services.h"
#include "utils/app-themes.h"
#include "sdk/network-information.loader.h"
#include "utils/deployment-settings.h"
#include "utils/qt-tick-source.h"
#include "utils/when-done.h"
#include "blocs/workout-finish.services.h"
#include "components/shared/media/signed-storage-download-urls.h"
#include "root/services/workout-runtime.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkInformation>
#include <QPointer>
#include <QStandardPaths>

namespace movara {

namespace {

// The App's pictures are resources; a configuration may name one this build does not carry.
QUrl appServicesAssetUrl(const std::string &path)
{
    const QString resource = QStringLiteral(":/") + QString::fromStdString(path);
    return QUrl(QStringLiteral("qrc") + (QFile::exists(resource) ? resource : QStringLiteral(":/assets/images/rings.JPG")));
}

} // namespace

AppServices::AppServices(embedding::BinaryMessenger &messenger, const Edition &edition)
    : editionGlobals(edition), logger(log()), timer(std::make_unique<QtTickSource>()), documents(messenger),
      backend(messenger), preferences(messenger), settings(preferences),
      appearance(messenger, platformBrightness), links(messenger), selectedBrightness(settings, platformBrightness),
      theme(themes::themeForEdition(edition.id)), localNotificationsPlatform(messenger), notifications(notificationServices()),
      pushPlatform(messenger), push(pushServices()), wakeLock(messenger),
      bluetooth(messenger),
      ftmsConnection(bluetooth, ftmsQtSingleShot(),
                     [] { return DateTime::localFromMs(QDateTime::currentMSecsSinceEpoch()); }),
      filePicker(messenger),
      mediaProcessing(messenger, QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("videos")),
      kitDocuments(documents),
      fileSelection({&filePicker, &mediaProcessing,
                     [this](const QString &title, const QString &message) {
                         if (showKitError)
                             showKitError(title, message);
                     }}),
      m_speech(messenger), m_recordLog(logger), m_recordTexts(LocaleSettings::instance()),
      m_timerInstance(timer), m_config(std::make_unique<ConfigState>(configServices())),
      m_organization(std::make_unique<OrganizationState>(&preferences)), m_users(std::make_unique<UsersState>()),
      m_userEvents(std::make_unique<UsersEventState>()),
      m_exerciseStatuses(std::make_unique<ExerciseStatusState>()),
      m_exerciseEntries(std::make_unique<ExerciseEntryState>()),
      m_workoutThreads(std::make_unique<WorkoutThreadState>()),
      m_routines(std::make_unique<RoutineState>(routineServices())),
      m_programs(std::make_unique<ProgramState>()), m_auth(std::make_unique<AuthState>(authServices())),
      m_recordServices(forRecords())
{
    firestore::setDefaultDatabase(&documents);
    media::BunnyCdnFlavorConfig::setEdition(edition.id);
    media::setUploadUser(&m_uploadUser);
    Theme::install(&theme);
    IFtmsConnectionState::install(&ftmsConnection);
    theme.setDark(selectedBrightness.brightness() == Brightness::dark);
    QObject::connect(&selectedBrightness, &SelectedBrightness::brightnessChanged, &theme,
                     [this] { theme.setDark(selectedBrightness.brightness() == Brightness::dark); });
    KitServices::install(&kit);
    installQuestionnaireServices(*this);
    kit.setDocuments(&kitDocuments);
    kit.setFileSelection(&fileSelection);
    // Stored frames and annotated videos are private: the server signs their addresses for the session, and
    // the process-wide resolver keeps them as it keeps the other signed addresses.
    static SignedStorageDownloadUrls storageDownloadUrls(AttachmentUrlResolver::instance());
    kit.setStorage(&storageDownloadUrls);
    kit.setErrorReporter([this](const QString &title, const QString &message) {
        if (showKitError)
            showKitError(title, message);
    });
    kit.setIsCoachingPlatform(editionGlobals.isCoachingPlatform);
    kit.setContentPlaceholder(appServicesAssetUrl(theme.appTheme().contentPlaceholder));
    kit.setEditionContentPlaceholder(appServicesAssetUrl(theme.appTheme().contentPlaceholder));
    QObject::connect(&theme, &Theme::changed, &kit, [this] {
        kit.setContentPlaceholder(appServicesAssetUrl(theme.appTheme().contentPlaceholder));
    });
    kit.setPullZoneDomain(QString::fromStdString(DeploymentSettings::fromBuild().cdnPullZoneDomain));
    resets.join(ResetStep::organization, [] { OrganizationState::reset(); });
    resets.join(ResetStep::exerciseStatus, [] { ExerciseStatusState::reset(); });
    m_schedules.emplace(std::make_unique<ScheduleStatusState>(scheduleServices()));
    m_scheduleEnvironment.joinScheduleCache(scheduleJoins::scheduleCache());
    m_scheduleEnvironment.joinRoutineNames(scheduleJoins::routineName);
    followOrganizationSchedules();
    resets.join(ResetStep::scheduleStatus, [this] {
        ScheduleStatusState::reset();
        followOrganizationSchedules();
    });
    joinScheduleEvolutionChecks(m_scheduleEnvironment);
    resets.join(ResetStep::workoutThread, [] { WorkoutThreadState::reset(); });
    resets.join(ResetStep::program, [] { ProgramState::reset(); });
    // The catalogue's first load may come before the account is known; the shared programs follow it.
    QObject::connect(&auth(), &AuthState::userChanged, &auth(), [] { ProgramState::instance().followSignedInUser(); });
    resets.join(ResetStep::routine, [] { RoutineState::reset(); });
    // The next account sees its own organisation's feed.
    resets.join(ResetStep::posts, [] { PostsState::reset(); });
    m_messageThreads.emplace(std::make_unique<MessageThreadState>());
    followAccountThreads();
    resets.join(ResetStep::messageThreads, [this] {
        MessageThreadState::reset();
        followAccountThreads();
        messaging.setMessageThreads(&messageThreads());
        messaging.accountMayHaveChanged();
    });
    resets.join(ResetStep::userEvents, [] { UsersEventState::reset(); });
    resets.join(ResetStep::users, [] { UsersState::reset(); });
    // A second account on the device, or another organisation, loads its own templates.
    resets.join(ResetStep::assessmentForms, [] { AssessmentFormState::reset(); });
    const auto selectedOrganization = [] { return OrganizationState::instance().organizationId(); };
    m_exerciseTemplates.emplace(std::make_unique<ExercisesState>(
        ExercisesState::Services{.backend = [this] { return editionGlobals.backend; }, .organizationId = selectedOrganization}));
    m_prescriptions.emplace(std::make_unique<PrescriptionState>(
        PrescriptionState::Services{.backend = [this] { return editionGlobals.backend; }, .organizationId = selectedOrganization}));
    m_abilities.emplace(std::make_unique<AbilityState>(AbilityState::Services{}));
    resets.join(ResetStep::prescriptions, [] { PrescriptionState::reset(); });
    resets.join(ResetStep::abilities, [] { AbilityState::reset(); });
    resets.join(ResetStep::exercises, [] { ExercisesState::reset(); });
    installStatisticsState(*this);
    // Every change of the account's user document may be the one that shows an account not yet migrated.
    QObject::connect(&auth(), &AuthState::userChanged, &auth(), [this] {
        if (!auth().hasUser())
            return;
        leaveRunning(&auth(), migratePresetStatuses(), "Migrating preset statuses");
        if (auth().uid())
            leaveRunning(&auth(), WorkoutThreadState::instance().migrateStreakIfNeeded(*auth().uid()),
                         "Counting the workout streak");
    });
    m_assistants = std::make_unique<AppAssistants>(*this);
    m_bulkPresetCreation = std::make_unique<BulkPresetCreationState>(BulkPresetCreationState::Services{
        .createPresetWithAI = &functions::createPresetWithAI,
        .fetchPreset = [](const std::string &id) {
            return dataconnect::fetchPresetDataConnect(id).then([](const std::optional<ExercisePreset> &preset) {
                return preset ? std::make_shared<const ExercisePreset>(*preset) : std::shared_ptr<const ExercisePreset>();
            });
        },
        .uploadAttachment = [](std::shared_ptr<FileAttachment> attachment) {
            return media::uploadAttachmentFileBunnyCDN(std::move(attachment));
        },
        .organizationId = [] { return OrganizationState::instance().organizationId(); },
        .addPresetLocally = [this](const ExercisePreset &preset) { m_presets.addPresetLocally(preset); },
    });
    // The next account never sees the tasks, nor the presets, of the one before.
    resets.join(ResetStep::bulkPresetCreation, [this] { m_bulkPresetCreation->clear(); });
    m_lectures = std::make_unique<LectureState>(LectureState::Services{
        .fetchLecture = &dataconnect::fetchLectureDataConnect,
        .pushLecture = &dataconnect::pushLectureDataConnect,
        .deleteLecture = &dataconnect::deleteLectureDataConnect,
        .fetchPage = [](int64_t limit, int64_t offset) {
            return dataconnect::fetchLecturesPaginatedDataConnect(limit, offset, true, std::string("title"));
        },
        .organizationId = [] { return OrganizationState::instance().organizationId(); },
        .logSevere = [](const std::string &message) { log().severe(message); },
    });
    resets.join(ResetStep::lectures, [this] { m_lectures->reset(); });
    m_bulkLectureCreation = std::make_unique<BulkLectureCreationState>(BulkLectureCreationState::Services{
        .createLectureWithAI = &functions::createLectureWithAI,
        .fetchLecture = &dataconnect::fetchLectureDataConnect,
        .organizationId = [] { return OrganizationState::instance().organizationId(); },
    });
    // The next account never sees, nor deletes, the tasks of the one before.
    resets.join(ResetStep::bulkLectureCreation, [this] { m_bulkLectureCreation->clear(); });
    m_workout = std::make_unique<WorkoutRuntime>(*this);
    m_workout->bloc().init();
    ContentSearchService::setInstance(&m_contentSearch);
    Messaging::install(&messaging);
    messaging.setMessageThreads(&messageThreads());
}

AppServices::~AppServices()
{
    // The running workout's players use the timer and settings above.
    m_workout.reset();
    m_assistants.reset();
    uninstallStatisticsState();
    ContentSearchService::setInstance(nullptr);
    Messaging::install(nullptr);
    KitServices::install(nullptr);
    QuestionnaireServices::install(nullptr);
    Theme::install(nullptr);
    IFtmsConnectionState::install(nullptr);
    media::setUploadUser(nullptr);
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

RoutineState::Services AppServices::routineServices()
{
    return RoutineState::Services{
        .backend = [this] { return editionGlobals.backend; },
        .favoriteRoutineIds = [this] {
            const auto &user = auth().user();
            return user ? user->favoriteRoutineIds : std::nullopt;
        },
    };
}

ScheduleStatusState::Services AppServices::scheduleServices()
{
    return ScheduleStatusState::Services{
        .backend = [this] { return editionGlobals.backend; },
        .logEvent = [](const std::string &name, const Json &properties) { analytics::logEvent(name, properties); },
        .deleteRoutine = [](const std::string &id) { return RoutineState::instance().deleteRoutine(id); },
        .regenerateProgram =
            [this](const SchedulePtr &schedule, const Json &questionnaire, const ScheduleAdjustment &adjustment) {
                const ProgramCreation::Options options{.adjustedDayIndex = adjustment.adjustedDayIndex,
                                                       .adjustedPhaseIndex = adjustment.adjustedPhaseIndex,
                                                       .modifyCurrentWorkoutOnly = adjustment.modifyCurrentWorkoutOnly};
                return m_programCreation.regeneratePersonalProgram(schedule, questionnaire, options)
                    .then([](const SchedulePtr &saved) {
                        return Json{{"schedule", saved->toJson()}, {"questionnaire", saved->questionnaire.value_or(Json())}};
                    });
            },
        .updateEvolutions = scheduleJoins::updateEvolutions,
        .markWorkoutAsFinished = scheduleJoins::markWorkoutAsFinished,
        .startSchedule = scheduleJoins::startSchedule,
        .assignRoutines = scheduleJoins::assignRoutines,
    };
}

PresetState::Services AppServices::presetServices()
{
    return PresetState::Services{
        .fetchPreset = dataconnect::fetchPresetDataConnect,
        .fetchPresetsByAbility = dataconnect::fetchPresetsByAbilityDataConnect,
        .pushPreset = dataconnect::pushPresetDataConnect,
        .deletePreset = dataconnect::deletePresetDataConnect,
        .fetchPresets = dataconnect::fetchPresetsDataConnect,
    };
}

ProgramCreation::Services AppServices::programCreationServices()
{
    const auto running = [](const std::string &what) {
        return [what](QFuture<void> work) { leaveRunning(continuationAnchor(), std::move(work), what); };
    };
    return ProgramCreation::Services{
        .generators =
            {
                .createProgramWithAI = functions::createProgramWithAI,
                .getQuillonProgram = functions::getQuillonProgram,
                .getQuillonProgram03 = functions::getQuillonProgram03,
                .getBrisadeProgram = functions::getBrisadeProgram,
                .getHolmgardProgram = functions::getHolmgardProgram,
                .getTolvernProgram = functions::getTolvernProgram,
            },
        .edition = [this] { return editionGlobals.movaraAppId(); },
        .latestProgramVersion = [this] { return editionConfig.LATEST_PROGRAM_VERSION(); },
        .useDataconnect = [this] { return editionGlobals.backend == AppBackend::dataConnect; },
        .recordBodyData =
            [this, running](const ProgramBodyData &body) {
                const auto saving = running("Saving the body data of the questionnaire");
                saving(auth().setGender(body.gender));
                saving(auth().setAge(body.age));
                saving(auth().setWeight(body.weight));
                saving(auth().setHeight(body.height));
                saving(auth().setExperienceLevel(body.experienceLevel));
            },
        .emitProgramCreated = [this, running](const Json &questionnaire) {
            running("The program created event")(userEvents().emitProgramCreated(questionnaire));
        },
        .emitProgramSaved = [this, running] { running("The program saved event")(userEvents().emitProgramSaved()); },
        .addLeadLifecycleEvent =
            [running](const std::string &uid, const std::string &type) {
                running("The lead event " + type)(firestore::addLeadLifecycleEvent(uid, type, true));
            },
        .logEvent = [running](const std::string &name, const Json &properties) {
            running("Logging " + name)(analytics::logEvent(name, properties));
        },
        .removeCachedRoutines = [](const std::vector<std::string> &ids) { RoutineState::instance().removedCachedRoutines(ids); },
        .setActivatedRoutines = [](const std::vector<std::string> &ids) { RoutineState::instance().setActivatedRoutines(ids); },
        .activateSchedule = functions::activateSchedule,
        .updateScheduleStatus = [](const SchedulePtr &schedule) { return ScheduleStatusState::instance().updateScheduleStatus(schedule); },
    };
}

LocalNotifications::Services AppServices::notificationServices()
{
    return LocalNotifications::Services{
        .platform = &localNotificationsPlatform,
        .notificationIcon = [this] { return editionConfig.ANDROID_NOTIFICATION_ICON(); },
        .unfinishedWorkoutReminderEnabled = [this] { return settings.enableUnfinishedWorkoutReminder(); },
        .hasRunningWorkoutPlayer = [] {
            const WorkoutBloc *bloc = WorkoutBloc::Instance::find();
            return bloc && bloc->workoutPlayer();
        },
        .now = [] { return QDateTime::currentMSecsSinceEpoch(); },
        .reportFatal =
            [](const std::string &context, const std::string &error) {
                (void)analytics::reportCaughtException(context, error, "", true);
            },
    };
}

PushMessaging::Services AppServices::pushServices()
{
    return PushMessaging::Services{
        .push = &pushPlatform,
        .notifications = &notifications,
        .signedInUid = [this] { return auth().uid(); },
        .preferences = &preferences,
        .newDeviceId = [] { return generateUniqueId(); },
        .addToken = firestore::addFcmToken,
        .removeToken = firestore::removeFcmToken,
        .reportNonFatal =
            [](const std::string &context, const std::string &error) {
                (void)analytics::reportCaughtException(context, error, "", false);
            },
    };
}

NotificationPermissionFlow AppServices::notificationPermission(INotificationPermissionDialogs &dialogs)
{
    return NotificationPermissionFlow(NotificationPermissionFlow::Services{
        .readStatus = [this] { return pushPlatform.getNotificationSettings(); },
        .requestPermission = [this] { return push.requestFCMPermission(); },
        .dialogs = &dialogs,
        .openSettings = [this] { leaveRunning(&push, pushPlatform.openNotificationSettings(), "Opening the notification settings"); },
    });
}

TtsHelper &AppServices::tts()
{
    if (!m_tts) {
        m_tts = std::make_unique<TtsHelper>(TtsHelper::Services{
            .engine = &m_speech,
            .currentLocale = [this] { return config().currentLocale().text(); },
        });
        // The voice keeps the language it starts with until the App starts again.
    }
    return *m_tts;
}

MlCaptureState &AppServices::mlCapture()
{
    if (!m_mlCapture) {
        m_mlCapture = std::make_unique<MlCaptureState>(MlCaptureState::Services{
            .preferences = &preferences,
            .signedInUid = [] { return services::signedInUserId(); },
            .organizationId = [] { return services::currentOrganizationId(); },
            .documentsDirectory = [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(); },
            .upload = {}});
    }
    return *m_mlCapture;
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

void AppServices::followOrganizationSchedules()
{
    QPointer<ScheduleStatusState> schedules = &ScheduleStatusState::instance();
    // Joining the first organisation resets no holder, so the cache's listener must follow the selection itself.
    // The organisation holder is replaced before this one at each reset, and the new one is given the step again.
    organization().setOrganizationDataStep("schedules", [schedules] {
        if (schedules)
            schedules->organizationMayHaveChanged();
    });
}

void AppServices::followAccountThreads()
{
    MessageThreadState *threads = &messageThreads();
    const auto listen = [threads] {
        threads->followSignedInUser();
        threads->listenOrganizationMessageThreads();
    };
    // The organisation holder is replaced before this one at each reset and given the step again; the
    // connection to the account ends with this instance.
    organization().setOrganizationDataStep("messageThreads", [guarded = QPointer<MessageThreadState>(threads), listen] {
        if (guarded)
            listen();
    });
    QObject::connect(&auth(), &AuthState::userChanged, threads, listen);
    listen();
}

void AppServices::follow(ConfigState &config)
{
    for (const auto &follower : m_configFollowers)
        follower(config);
    theme.setAppTheme(config.appTheme());
    QObject::connect(&config, &ConfigState::appThemeChanged, &theme,
                     [this, &config] { theme.setAppTheme(config.appTheme()); });
    kit.setDataSaveMode(settings.dataSaveMode());
    kit.setIsMobileConnection(config.isMobileConnection());
    QObject::connect(&config, &ConfigState::isMobileConnectionChanged, &kit,
                     [this, &config] { kit.setIsMobileConnection(config.isMobileConnection()); });
    // Without a platform backend that reports the transport, and until it is loaded, the connection counts
    // as mobile, so media views save data rather than spend it.
    NetworkInformationLoader::whenLoaded(QNetworkInformation::Feature::TransportMedium, &config, [&config](QNetworkInformation *network) {
        if (!network)
            return;
        const auto follow = [&config, network] {
            config.setConnectionIsMobile(network->transportMedium() == QNetworkInformation::TransportMedium::Cellular);
        };
        follow();
        QObject::connect(network, &QNetworkInformation::transportMediumChanged, &config, follow);
    });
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
        .initializePush = [this] { leaveRunning(&push, push.initializeFCM(), "Push messaging"); },
        .removePushToken = [this] { return push.removeFcmToken(); },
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
        .schedules = &m_scheduleEnvironment,
        .edition = &editionConfig,
        .isCoachingPlatform = editionGlobals.isCoachingPlatform,
        .editionId = editionName(editionGlobals.movaraAppId()),
        .appDataFolder = dataFolder.isEmpty() ? std::nullopt
                                              : std::optional(std::filesystem::path(dataFolder.toStdString())),
    };
}

} // namespace movara
