#pragma once

#include "api/backend-connection.h"
#include "api/dataconnect/presets-db-dataconnect.h"
#include "blocs/ability.state.h"
#include "blocs/auth-upload-user.h"
#include "blocs/auth.state.h"
#include "blocs/bulk-lecture-creation.state.h"
#include "blocs/bulk-preset-creation.state.h"
#include "blocs/lecture.state.h"
#include "blocs/config.state.h"
#include "blocs/connectivity.state.h"
#include "blocs/exercise-entry.state.h"
#include "blocs/exercise-status.state.h"
#include "blocs/exercises.state.h"
#include "blocs/fcm.h"
#include "blocs/ftms-connection.state.h"
#include "blocs/message-thread.state.h"
#include "blocs/ml-capture.state.h"
#include "blocs/notifications.h"
#include "blocs/organization.state.h"
#include "blocs/posts.state.h"
#include "blocs/prescription.state.h"
#include "blocs/presets.state.h"
#include "blocs/program.state.h"
#include "blocs/routine.state.h"
#include "blocs/schedule-environment.h"
#include "blocs/schedule.state.h"
#include "blocs/state-reset.registry.h"
#include "blocs/tts-helper.h"
#include "blocs/user-event.state.h"
#include "blocs/users.state.h"
#include "components/shared/media/file-selection.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "components/shared/media/kit-services.singleton.h"
#include "components/shared/media/media-services.h"
#include "components/shared/social/messaging.singleton.h"
#include "blocs/workout-thread.state.h"
#include "components/shared/theme.singleton.h"
#include "embedding/binary-messenger.h"
#include "i18n/tree-record-texts.h"
#include "root/services/content-search-sources.h"
#include "sdk/appearance.client.h"
#include "sdk/links.client.h"
#include "sdk/bluetooth.client.h"
#include "models/services/model-services.h"
#include "sdk/document-database.h"
#include "sdk/local-notifications.client.h"
#include "sdk/file-picker.client.h"
#include "sdk/media-processing.client.h"
#include "sdk/preferences.client.h"
#include "sdk/push-messaging.client.h"
#include "sdk/text-to-speech.client.h"
#include "sdk/wake-lock.client.h"
#include "utils/app-settings.h"
#include "utils/assets.h"
#include "utils/async-timer.h"
#include "utils/content-search/content-search.service.h"
#include "utils/logger-record-log.h"
#include "utils/notification-permission.h"
#include "utils/platform-brightness.h"
#include "utils/program-creation.h"
#include "utils/selected-brightness.h"
#include "utils/values.h"

#include <functional>
#include <vector>

namespace movara {

class AppAssistants;

/// The App's process-wide services, built once by the composition root in the order they depend on each
/// other and handed to classes by constructor; nothing looks them up. While it lives, its services are
/// the installed static instances of the holders that are looked up by type (the timer, the selected
/// organisation, the default document database, the back-end clients) and the records' services.
class WorkoutRuntime;

class AppServices {
public:
    AppServices(embedding::BinaryMessenger &messenger, const Edition &edition);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    EditionGlobals editionGlobals;
    EditionConfig editionConfig;
    /// The application's logger, which every part of the App writes to.
    const Logger &logger;
    /// The one countdown and stopwatch of the App, on real time.
    FutureTimer timer;
    /// The default database of every document routine while the services live.
    DocumentDatabase documents;
    /// The clients of the other back-end services, installed for the back-end routines while they live.
    BackendConnection backend;
    PreferencesClient preferences;
    AppSettings settings;
    PlatformBrightness platformBrightness;
    /// Keeps the platform brightness on the desktop's colour scheme, as the host reports it.
    AppearanceClient appearance;
    /// The links the desktop hands the running program ("movara:" links a later start passed on).
    LinksClient links;
    SelectedBrightness selectedBrightness;
    /// The look every view reads; it follows the configuration's theme and the brightness selected.
    Theme theme;
    /// The per-account holders, reset in their order whenever the signed-in account changes.
    StateResetRegistry resets;
    LocalNotificationsClient localNotificationsPlatform;
    /// The reminders and the local copies of chat messages.
    LocalNotifications notifications;
    PushMessagingClient pushPlatform;
    /// This device's push token on the account, and the chat messages that arrive while the app runs.
    PushMessaging push;
    /// Keeps the screen on while a workout runs.
    WakeLockClient wakeLock;
    /// The host's Bluetooth central, and the fitness machine connected through it, which lives as long as
    /// the App so that a machine stays connected across pages and sign-ins.
    BluetoothClient bluetooth;
    FtmsConnectionState ftmsConnection;
    /// What the kit's media views read and call: the desktop's pickers, frames of videos, the processing
    /// documents of videos, the data-save preference and the connection.
    FilePickerClient filePicker;
    MediaProcessingClient mediaProcessing;
    DatabaseDocumentWatcher kitDocuments;
    FileSelection fileSelection;
    KitServices kit{nullptr};
    /// What the questionnaire pages read and call: the edition's name and terms, the consent, the preview host.
    QuestionnaireServices questionnaire{nullptr};
    /// What the chat views reach: the message threads of the moment; the root fills in the pages it opens.
    Messaging messaging{nullptr};
    /// Where file selection shows its errors; the root view's dialogs once they exist.
    std::function<void(const QString &title, const QString &message)> showKitError;

    /// The selected organisation; a reset replaces it, so it is asked for each time rather than kept.
    OrganizationState &organization() const { return m_organization.instance(); }
    /// The app configuration; the organisation's reset replaces it.
    ConfigState &config() const { return m_config.instance(); }
    UsersState &users() const { return m_users.instance(); }
    /// The signed-in user's chat threads; the account's reset replaces it, so it is asked for each time.
    MessageThreadState &messageThreads() const { return MessageThreadState::instance(); }
    UsersEventState &userEvents() const { return m_userEvents.instance(); }
    /// The exercise statuses; the account's reset replaces it, so it is asked for each time.
    ExerciseStatusState &exerciseStatuses() const { return ExerciseStatusState::instance(); }
    ExerciseEntryState &exerciseEntries() const { return m_exerciseEntries.instance(); }
    /// The routine cache; the account's reset replaces it, so it is asked for each time.
    RoutineState &routines() const { return RoutineState::instance(); }
    /// The schedules; the account's reset replaces it, so it is asked for each time.
    ScheduleStatusState &schedules() const { return ScheduleStatusState::instance(); }
    /// The program catalogue; the account's reset replaces it, so it is asked for each time.
    ProgramState &programs() const { return ProgramState::instance(); }
    AuthState &auth() const { return m_auth.instance(); }
    /// Whether the device has a connection; it lives as long as the App.
    ConnectivityState &connectivity() const { return m_connectivity.instance(); }
    IConnectivity &connectivityService() { return m_connectivityClient; }
    /// The exercise presets by id, read from the relational database; kept across account changes.
    PresetState &presets() { return m_presets; }
    /// The AI bulk preset tasks; they live until the process ends or the account changes.
    BulkPresetCreationState &bulkPresetCreation() { return *m_bulkPresetCreation; }
    BulkLectureCreationState &bulkLectureCreation() { return *m_bulkLectureCreation; }
    LectureState &lectures() { return *m_lectures; }
    /// What the schedule logic starts; the schedule status cache joins it.
    AppScheduleEnvironment &scheduleEnvironment() { return m_scheduleEnvironment; }

    /// Personal program generation, storing and review; the schedule cache regenerates through it.
    ProgramCreation &programCreation() { return m_programCreation; }

    /// The one search over training and coaching content, behind the search dialog and message tags.
    ContentSearchService &contentSearch() { return m_contentSearch; }

    /// Asking for notification permission behind the explaining dialogs that the caller shows.
    NotificationPermissionFlow notificationPermission(INotificationPermissionDialogs &dialogs);

    /// The assistant conversations, and the running workout's assistant.
    AppAssistants &assistants() { return *m_assistants; }

    /// The running workout's holder and what its players use.
    WorkoutRuntime &workout() const { return *m_workout; }

    /// The voice of the workout cues, made on first use; it follows the app language from then on.
    TtsHelper &tts();
    /// This device's part in capture sessions, made on first use; it outlives every change of account.
    MlCaptureState &mlCapture();

    /// Calls follower with the current configuration and with every fresh one that replaces it.
    void followConfig(std::function<void(ConfigState &)> follower);
    /// What the account state starts when another user signs in, and calls when the user signs out.
    void setInitialDataLoad(std::function<void()> fetchNeededData, std::function<void()> forgetFetchedUid);

private:
    ModelServices forRecords();
    LocalNotifications::Services notificationServices();
    PushMessaging::Services pushServices();
    ConfigState::Services configServices();
    RoutineState::Services routineServices();
    ScheduleStatusState::Services scheduleServices();
    ProgramCreation::Services programCreationServices();
    static PresetState::Services presetServices();
    AuthState::Services authServices();
    /// Makes the root's look follow a configuration; run for each fresh one.
    void follow(ConfigState &config);
    /// Lets the message threads of the moment follow the signed-in account's threads once it is known (the
    /// account a process starts with comes after the holder) and, for a coach, the selected organisation's;
    /// run for each fresh instance.
    void followAccountThreads();
    /// Lets the schedule cache of the moment listen for the organisation selected once the account has one;
    /// run for each fresh instance.
    void followOrganizationSchedules();

    std::vector<std::function<void(ConfigState &)>> m_configFollowers;
    std::function<void()> m_fetchNeededData;
    std::function<void()> m_forgetFetchedUid;
    TextToSpeechClient m_speech;
    std::unique_ptr<TtsHelper> m_tts;
    std::unique_ptr<MlCaptureState> m_mlCapture;
    LoggerRecordLog m_recordLog;
    TreeRecordTexts m_recordTexts;
    FutureTimer::Instance::Scope m_timerInstance;
    ConfigState::Instance::Scope m_config;
    OrganizationState::Instance::Scope m_organization;
    UsersState::Instance::Scope m_users;
    // Made on first use: the feed's first page is asked for only when a page shows posts.
    PostsState::Home m_posts{PostsState::Services::live()};
    UsersEventState::Instance::Scope m_userEvents;
    ExerciseStatusState::Instance::Scope m_exerciseStatuses;
    ExerciseEntryState::Instance::Scope m_exerciseEntries;
    WorkoutThreadState::Instance::Scope m_workoutThreads;
    RoutineState::Instance::Scope m_routines;
    ProgramState::Instance::Scope m_programs;
    // Listens from its creation on, so it comes after what the records read of the signed-in user.
    std::optional<ScheduleStatusState::Instance::Scope> m_schedules;
    AuthState::Instance::Scope m_auth;
    // Listens from its creation on for the account signed in then.
    std::optional<MessageThreadState::Instance::Scope> m_messageThreads;
    // The organisation's reusable content; each reads the selected organisation, so it comes after it.
    std::optional<ExercisesState::Instance::Scope> m_exerciseTemplates;
    std::optional<PrescriptionState::Instance::Scope> m_prescriptions;
    std::optional<AbilityState::Instance::Scope> m_abilities;
    // The back end is served on this machine, so a workout starts without a network.
    ConnectivityClient m_connectivityClient{true};
    ConnectivityState::Instance::Scope m_connectivity{std::make_unique<ConnectivityState>(m_connectivityClient)};
    AuthUploadUser m_uploadUser{[this]() -> AuthState & { return auth(); }};
    std::unique_ptr<AppAssistants> m_assistants;
    std::unique_ptr<WorkoutRuntime> m_workout;
    PresetState m_presets{presetServices()};
    std::unique_ptr<BulkPresetCreationState> m_bulkPresetCreation;
    std::unique_ptr<BulkLectureCreationState> m_bulkLectureCreation;
    std::unique_ptr<LectureState> m_lectures;
    ProgramCreation m_programCreation{programCreationServices()};
    AppScheduleEnvironment m_scheduleEnvironment{{.auth = &auth(), .notifications = &notifications, .settings = &settings}};
    ContentSearchService m_contentSearch{appContentSearchSources()};
    // Last, so that the records' services go before what they point at.
    ModelServicesScope m_recordServices;
};

} // namespace movara
