#include "workout-runtime.h"

#include "ai-assistant.services.h"

#include "app-services.h"
#include "blocs/auth.state.h"
#include "blocs/follow-along-video-workout.player.h"
#include "components/pages/statistics-page/exercise-entries.instance.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "players/qt-audio-player.h"
#include "blocs/unified-timeline.state.h"
#include "players/workout.player.h"
#include "utils/when-done.h"

#include <QStandardPaths>

namespace movara {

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
    : m_speech(services),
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
      m_recorder(VideoCapturePlayer::Context{
          .settings = services.settings,
          .cameraService = m_camera,
          .mlRepInterpreter = m_counters,
          .poseEstimationInterpreter = m_counters,
          .editionPoseEstimation = false,
          .createPoseDetector = [](bool) { return std::unique_ptr<IPoseDetector>(); },
          .documentsDirectory = [] {
              return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
          },
          .runInBackground = [](std::function<QByteArray()> work) { return QtFuture::makeReadyFuture(work()); },
          .singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
              QTimer::singleShot(delay, std::move(callback));
          },
      }),
      m_recorderInstance(m_recorder),
      m_playerServices{services.timer, services.settings, m_audio, m_recorder, m_counters},
      m_wearableInstance(m_wearable),
      m_machine(services.ftmsConnection.machine()),
      m_uploads(RecordingUploadQueue::Services{
          .preferences = &services.preferences,
          .documentsDirectory = [] {
              return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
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
          .requestPushPermission = [&services] {
              leaveRunning(&services.push, services.push.requestFCMPermission().then([](auto) {}),
                           "Requesting push permission");
          },
          .makeFollowAlongSession = [this](WorkoutBloc &holder, const Workout &workout) -> std::unique_ptr<WorkoutSession> {
              return std::make_unique<FollowAlongVideoWorkoutPlayer>(holder, workout, &m_machine);
          },
          .connectedMachineType = [this] { return m_machine.deviceType(); },
      }))
{
    m_playerServices.statuses = &m_statuses;
    m_playerServices.athlete = [](const std::optional<std::string> &creatorUid) -> std::optional<User> {
        const AuthState *auth = AuthState::Instance::find();
        if (auth && auth->user() && (!creatorUid || creatorUid == auth->uid()))
            return *auth->user();
        return std::nullopt;
    };
    services.resets.join(ResetStep::workout, [] {
        // The running workout outlives a change of account; only signing out drops it.
        if (!services::signedInUserId())
            WorkoutBloc::reset();
    });
    services.resets.join(ResetStep::unifiedTimelines, [] { UnifiedTimelineState::resetAll(); });
}

WorkoutRuntime::~WorkoutRuntime() = default;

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
