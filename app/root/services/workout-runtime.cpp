#include "root/services/workout-runtime.h"

#include "root/services/ai-assistant.services.h"

#include "root/services/app-services.h"
#include "blocs/auth.state.h"
#include "blocs/cardio-workout.player.h"
#include "blocs/follow-along-video-workout.player.h"
#include "components/pages/statistics-page/exercise-entries.instance.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "players/qt-audio-player.h"
#include "blocs/unified-timeline.state.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "utils/when-done.h"

#include "api/analytics-logging.h"
#include "api/backend-clients.h"
#include "api/firestore/content.h"
#include "api/media-endpoints.h"
#include "players/armnn-classifier-runner.h"
#include "root/services/recording-upload.remote.h"
#include "utils/async-timer.h"
#include "utils/qt-tick-source.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace movara {

namespace {

/// The pose recording that "developer/cameraSource" names, none when the setting is empty or unreadable.
std::shared_ptr<ReplayPosition> developerReplaySource()
{
    const QString path = QSettings().value(QStringLiteral("developer/cameraSource")).toString();
    if (path.isEmpty())
        return nullptr;
    try {
        auto position = std::make_shared<ReplayPosition>();
        position->recording = std::make_shared<const PoseRecording>(PoseRecording::load(path));
        log().info("The replay camera plays " + path.toStdString());
        return position;
    } catch (const std::exception &e) {
        log().warning(std::string("The replay camera is off: ") + e.what());
        return nullptr;
    }
}

/// The replay camera's recordings become real videos (its frames with the replayed skeleton), rendered by
/// the host's media processing, so that a set recorded over it can be watched, trimmed and reviewed.
ReplayVideoEncoder replayVideoEncoder(AppServices &services, std::string taskId)
{
    return [&services, taskId = std::move(taskId)](const QString &jpegFrames) {
        VideoRenderRequest request;
        request.taskId = taskId;
        request.keepAudio = false;
        return services.mediaProcessing.renderVideo(
            VideoFile{.path = jpegFrames.toStdString(), .bytes = {}, .mimeType = "video/x-motion-jpeg"}, request);
    };
}

std::unique_ptr<ICameraService> cameraFor(const std::shared_ptr<ReplayPosition> &replay, ReplayVideoEncoder encoder)
{
    if (replay)
        return std::make_unique<ReplayCameraService>(replay, true, std::move(encoder));
    return std::make_unique<NoCameraService>();
}

} // namespace

std::unique_ptr<ICameraService> WorkoutRuntime::createRecordingCameraService(std::string taskId) const
{
    return cameraFor(m_replay, replayVideoEncoder(m_services, std::move(taskId)));
}

namespace {

int64_t steadyMicros()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed() / 1000;
}

WorkoutPlayer *runningWorkoutPlayer()
{
    WorkoutBloc *bloc = WorkoutBloc::Instance::find();
    return bloc ? bloc->workoutPlayer() : nullptr;
}

/// What a cardio session runs on: the interface thread's timers and clock, the App's Bluetooth central
/// for a machine it finds itself, and the athlete's interval history.
CardioWorkoutPlayer::Services cardioSessionServices(AppServices &services)
{
    return CardioWorkoutPlayer::Services{
        .makeTicker = []() -> std::unique_ptr<ITickSource> { return std::make_unique<QtTickSource>(); },
        .singleShot = ftmsQtSingleShot(),
        .nowMs = [] { return services::nowMs(); },
        .makeService = [&services] {
            return std::make_unique<FtmsDeviceService>(services.bluetooth, ftmsQtSingleShot(),
                                                       [] { return DateTime::localFromMs(services::nowMs()); });
        },
        .saveIntervalHistory = [](const std::string &uid, CardioType type, const std::vector<CardioInterval> &intervals) {
            return firestore::saveCardioIntervalHistory(uid, type, intervals);
        },
    };
}

void runtimeSingleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    QTimer::singleShot(delay, std::move(callback));
}

} // namespace

QFuture<void> WorkoutRuntime::Speech::speakReplace(const std::string &text)
{
    return m_services.tts().speakReplace(text);
}

QFuture<void> WorkoutRuntime::LazyAudioPlayer::play(const std::string &source, bool isAsset, double volume)
{
    if (!m_player)
        m_player = std::make_unique<QtAudioPlayer>();
    return m_player->play(source, isAsset, volume);
}

void WorkoutRuntime::LazyAudioPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

WorkoutRuntime::WorkoutRuntime(AppServices &services)
    : m_services(services), m_settings(services.settings), m_speech(services),
      m_catalog(MlRepCatalog::Services{
          .preferences = services.preferences,
          .callCatalogFunction = [](const Json &request) {
              return functionsClient().call("getMlRepModelCatalog", request, std::nullopt, "europe-west3");
          },
          .singleShot = runtimeSingleShot,
      }),
      m_modelCache(MlRepModelCache::Services{
          .supportDirectory = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
          .loadAsset = [](const std::string &assetPath) {
              QFile asset(QStringLiteral(":/") + QString::fromStdString(assetPath));
              if (!asset.open(QIODevice::ReadOnly))
                  throw std::runtime_error("no asset " + assetPath);
              return asset.readAll();
          },
          .httpGet = [](const std::string &url, int timeoutMs) { return media::httpSend("GET", url, {}, {}, timeoutMs); },
          .ownMediaOrigin = [] {
              return media::mediaEndpoints().then([](const media::MediaEndpoints &endpoints) { return endpoints.pullZone; });
          },
      }),
      m_replay(developerReplaySource()),
      m_camera(cameraFor(m_replay, replayVideoEncoder(services, "set-recording-replay"))),
      m_audio(
          AudioCallbacks::Context{
              .settings = services.settings,
              .timer = services.timer,
              .texts = Texts::instance(),
              .languageCode = [] { return services::currentLanguageCode().value_or("en"); },
              .workoutPlayer = [] {
                  WorkoutBloc *bloc = WorkoutBloc::Instance::find();
                  return bloc ? bloc->workoutPlayer() : nullptr;
              },
              // No voice clips ship with this build: cues fall back to remote clips or speech.
              .assetManifest = [] { return std::vector<std::string>{}; },
              .trustedMediaBases = {},
              .singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
                  QTimer::singleShot(delay, std::move(callback));
              },
          },
          std::make_unique<LazyAudioPlayer>(), std::make_unique<LazyAudioPlayer>(), std::make_unique<LazyAudioPlayer>(),
          m_speech),
      m_audioInstance(m_audio),
      m_poseInterpreter(PoseEstimationInterpreter::Services{.settings = services.settings,
                                                            .workoutPlayer = runningWorkoutPlayer}),
      m_mlInterpreter(MlRepInterpreter::Services{
          .settings = services.settings,
          .catalog = m_catalog,
          .timer = services.timer,
          .audio = m_audio,
          .core = repCoreServices(),
          .workoutPlayer = runningWorkoutPlayer,
          .playTickSound5 = [this] { m_audio.playTickSound5(); },
          .playTickSound6 = [this] { m_audio.playTickSound6(); },
          .logEvent = [](const std::string &name, const Json &properties) { analytics::logEvent(name, properties); },
          .nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); },
      }),
      m_recorder(VideoCapturePlayer::Context{
          .settings = services.settings,
          .cameraService = *m_camera,
          .mlRepInterpreter = m_mlInterpreter,
          .poseEstimationInterpreter = m_poseInterpreter,
          .editionPoseEstimation = true,
          .createPoseDetector = [this](bool accurate) { return createPoseDetector(accurate); },
          .documentsDirectory = [] {
              return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
          },
          .runInBackground = [](std::function<QByteArray()> work) { return QtFuture::makeReadyFuture(work()); },
          .singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
              QTimer::singleShot(delay, std::move(callback));
          },
      }),
      m_recorderInstance(m_recorder),
      m_swapSources(services.presets()),
      // Complete before the workout holder below is made: it keeps a copy of them.
      m_playerServices{.timer = services.timer,
                       .settings = services.settings,
                       .audio = m_audio,
                       .recorder = m_recorder,
                       .counters = m_counters,
                       .statuses = &m_statuses,
                       .athlete = [](const std::optional<std::string> &creatorUid) -> std::optional<User> {
                           const AuthState *auth = AuthState::Instance::find();
                           if (auth && auth->user() && (!creatorUid || creatorUid == auth->uid()))
                               return *auth->user();
                           return std::nullopt;
                       },
                       .swapSources = &m_swapSources},
      m_wearableInstance(m_wearable),
      m_tavik(TavikState::Services{
          .currentExercisePlayer = []() -> BaseExercisePlayer * {
              const WorkoutBloc *holder = WorkoutBloc::Instance::find();
              WorkoutPlayer *running = holder ? holder->workoutPlayer() : nullptr;
              ExercisePlayer *current = running ? running->currentExercisePlayer() : nullptr;
              return current ? current->getCurrentBaseExercise() : nullptr;
          },
          .isConnected = [this] { return m_ble.isConnected(); },
          .frequency = [this] { return m_ble.frequency(); },
          .nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); },
          .preferences = &services.preferences,
          .countOutRepsLoud = [this](int64_t count) { m_audio.countOutRepsLoud(count); },
      }),
      m_ble(BleState::Services{
          .central = &services.bluetooth,
          .singleShot = ftmsQtSingleShot(),
          .preferences = &services.preferences,
          .tavik = &m_tavik,
          .sensorAllowed = [this] { return sensorAllowed(); },
      }),
      m_machine(services.ftmsConnection.machine()),
      m_uploads(RecordingUploadQueue::Services{
          .preferences = &services.preferences,
          .documentsDirectory = [] {
              return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
          },
          .signedInUid = [] { return services::signedInUserId(); },
          .connectivity = &services.connectivityService(),
          .remote = recordingUploadRemote(),
          .singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
              QTimer::singleShot(delay, std::move(callback));
          },
      }),
      m_finishServices(AppWorkoutFinishServices::Services{.uploads = &m_uploads, .refreshStatistics = [] {
          // Only a state that was made is refreshed; one made later loads the finished workout by itself.
          const std::shared_ptr<statistics::ExerciseEntriesState> state = statistics::ExerciseEntriesInstance::find();
          return state ? state->refresh() : QtFuture::makeReadyFuture();
      }}),
      m_finishDialog([this] { return m_dialogs ? m_dialogs() : nullptr; }, []() -> WorkoutBloc & { return WorkoutBloc::instance(); }),
      m_blocInstance(std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
          .preferences = &services.preferences,
          .settings = &services.settings,
          .playerServices = &m_playerServices,
          .wearable = &m_wearable,
          .reminder = &services.notifications,
          .assistant = &services.assistants(),
          .recordings = &m_uploads,
          .schedules = &m_finishServices,
          .assistantWelcomeText = [] { return AIAssistantState::workoutWelcomeMessage(); },
          .clearDistanceSensor = [this] { m_tavik.clear(); },
          .requestPushPermission = [&services] {
              leaveRunning(&services.push, services.push.requestFCMPermission().then([](auto) {}),
                           "Requesting push permission");
          },
          .makeCardioSession = [&services](WorkoutBloc &holder, CardioType type,
                                           const std::optional<std::vector<CardioInterval>> &intervals)
              -> std::unique_ptr<WorkoutSession> {
              // The machine connected now; none while nothing is connected, so nothing is sent or recorded.
              FtmsConnectionState &connection = services.ftmsConnection;
              FtmsDeviceService *held = connection.isConnected() ? connection.service() : nullptr;
              return std::make_unique<CardioWorkoutPlayer>(holder, cardioSessionServices(services), type, intervals, held);
          },
          .restoreCardioSession = [&services](WorkoutBloc &holder, const Workout &stored) -> std::unique_ptr<WorkoutSession> {
              return CardioWorkoutPlayer::fromWorkout(holder, cardioSessionServices(services), stored);
          },
          .makeFollowAlongSession = [this](WorkoutBloc &holder, const Workout &workout) -> std::unique_ptr<WorkoutSession> {
              return std::make_unique<FollowAlongVideoWorkoutPlayer>(holder, workout, &m_machine);
          },
          .connectedMachineType = [this] { return m_machine.deviceType(); },
      }))
{
    // The sensor is set up once someone who may use it has signed in, or the device's setting offers it.
    QObject::connect(&services.auth(), &AuthState::userChanged, &m_ble, [this] { m_ble.onUserChanged(); });
    QObject::connect(&services.settings, &AppSettings::distanceSensorChanged, &m_ble, [this] { m_ble.onUserChanged(); });
    m_ble.onUserChanged();
    services.resets.join(ResetStep::workout, [] {
        // The running workout outlives a change of account; only signing out drops it.
        if (!services::signedInUserId())
            WorkoutBloc::reset();
    });
    services.resets.join(ResetStep::unifiedTimelines, [] { UnifiedTimelineState::resetAll(); });
    followWorkoutWithCamera(services);
}

WorkoutRuntime::~WorkoutRuntime() = default;

bool WorkoutRuntime::sensorAllowed() const
{
    // A build setting grants the sensor to every user, the device's setting to whoever uses the device; off,
    // the user's own flag decides.
    if (MOVARA_TAVIK_FOR_ALL_USERS || m_settings.useDistanceSensor())
        return true;
    const AuthState *auth = AuthState::Instance::find();
    return auth && auth->user() && auth->user()->allowTavik.value_or(false);
}

MlRepCore::Services WorkoutRuntime::repCoreServices()
{
    return MlRepCore::Services{.bytes = m_modelCache, .createRunner = createArmnnClassifierRunner, .nowMicros = steadyMicros};
}

std::unique_ptr<IPoseDetector> WorkoutRuntime::createPoseDetector(bool) const
{
    if (!m_replay)
        return nullptr;
    return std::make_unique<ReplayPoseDetector>(m_replay);
}

void WorkoutRuntime::followWorkoutWithCamera(AppServices &services)
{
    QObject::connect(&services.settings, &AppSettings::recordFormChanged, &m_recorder,
                     [this](bool) { leaveRunning(&m_recorder, m_recorder.toggleRecording(), "Opening the camera"); });
    QObject::connect(&bloc(), &WorkoutBloc::workoutChanged, &m_recorder, [this, &services] {
        WorkoutPlayer *running = bloc().workoutPlayer();
        if (running == m_followedPlayer)
            return;
        m_followedPlayer = running;
        if (!running)
            return;
        QObject::connect(running, &WorkoutPlayer::workoutPlayerChanged, &m_recorder, [this] { m_recorder.syncImageStream(); });
        if (services.settings.recordForm())
            leaveRunning(&m_recorder, m_recorder.initCamera(), "Opening the camera");
    });
}

QFuture<bool> WorkoutRuntime::finishWorkout()
{
    if (!m_finish || m_finishFor != &bloc()) {
        m_finish = std::make_unique<WorkoutFinishExtensionNew>(
            bloc(), WorkoutFinishExtensionNew::Services{.dialog = &m_finishDialog, .finish = &m_finishServices});
        m_finishFor = &bloc();
    }
    return m_finish->finishWorkout();
}

} // namespace movara
