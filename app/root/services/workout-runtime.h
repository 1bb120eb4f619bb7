#pragma once

#include "blocs/ble.state.h"
#include "blocs/evolution-progress-delta.state.h"
#include "blocs/machine-connection.interface.h"
#include "blocs/ml-rep-catalog.h"
#include "blocs/ml-rep-model-cache.h"
#include "blocs/progress-media.state.h"
#include "blocs/recording-upload-queue.state.h"
#include "blocs/tavik.state.h"
#include "blocs/workout-finish.bloc.h"
#include "blocs/workout-finish.services.h"
#include "components/pages/workout-page/finish/finishing-workout-progress.dialog.h"
#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"
#include "players/audio-callbacks.h"
#include "players/camera-service.h"
#include "players/player-services.h"
#include "players/player-status-source.h"
#include "players/ml-rep.interpreter.h"
#include "players/pose-estimation.interpreter.h"
#include "players/rep-interpreters.h"
#include "players/replay-camera.service.h"
#include "players/video-capture.player.h"
#include "root/services/workout-swap-sources.h"

#include <functional>
#include <memory>

namespace movara {

class AppServices;
class DialogStack;

/// The running workout as the App builds it: the holder, the wearable bridge, the voice, camera and
/// repetition counters its players use, and the holders of what a finished workout leaves behind. The desktop
/// has no camera: unless the developer setting "developer/cameraSource" names a pose recording, which the
/// replay camera then plays, the camera never opens and the camera counters count nothing.
class WorkoutRuntime {
public:
    explicit WorkoutRuntime(AppServices &services);
    ~WorkoutRuntime();

    WorkoutBloc &bloc() const { return WorkoutBloc::instance(); }
    WearableState &wearable() { return m_wearable; }
    RecordingUploadQueue &uploads() { return m_uploads; }
    /// The queue as the upload indicators show it.
    IRecordingUploadQueue &uploadProgress() { return m_uploadProgress; }
    IMachineConnection &machine() { return m_machine; }
    /// The distance sensor's repetition detection and its connection; both live as long as the App, across
    /// sign-ins. Without Bluetooth the connection reports so; the developer setting
    /// "developer/distanceSensorTrace" gives the host a simulated sensor replaying a recorded trace.
    TavikState &tavik() { return m_tavik; }
    BleState &sensor() { return m_ble; }
    /// Whether the signed-in user is offered the distance sensor: by the build, this device's setting or the
    /// account's own flag.
    bool sensorAllowed() const;
    AppWorkoutFinishServices &finishServices() { return m_finishServices; }
    MlRepCatalog &repCatalog() { return m_catalog; }
    MlRepInterpreter &mlRepInterpreter() { return m_mlInterpreter; }
    /// What a classifier core needs: the model files of the cache, Arm NN, the steady clock.
    MlRepCore::Services repCoreServices();
    AudioCallbacks &audio() { return m_audio; }
    /// The App's camera, also for the developer pages that open their own: the replay camera over the
    /// developer recording, else one that lists no camera.
    ICameraService &cameraService() const { return *m_camera; }
    /// A camera of its own for a page that records clips: over the developer recording, whose recordings
    /// become real videos under the media task `taskId`; none (the desktop's) without one.
    std::unique_ptr<ICameraService> createRecordingCameraService(std::string taskId) const;
    /// A pose detector for the App's camera: the replay detector over the developer recording, none without
    /// one (the desktop has no detector). The replay answers the same for either model.
    std::unique_ptr<IPoseDetector> createPoseDetector(bool accurate) const;

    /// Finishes the running strength workout into the saved history, with its progress dialog over the
    /// window; true once finished, false when nobody is signed in. A failure leaves the workout running.
    QFuture<bool> finishWorkout();
    /// Where the finish's progress dialog opens: the dialogs of the window shown now.
    void setDialogs(std::function<DialogStack *()> dialogs) { m_dialogs = std::move(dialogs); }

private:
    /// Opens the camera for a workout that starts with form recording on, and follows each change of the
    /// running workout with the frame stream.
    void followWorkoutWithCamera(AppServices &services);

    /// The cues' voice, spoken by the App's text to speech.
    class Speech : public ISpeech {
    public:
        explicit Speech(AppServices &services) : m_services(services) {}
        QFuture<void> speakReplace(const std::string &text) override;
        // The next utterance replaces what is being said; nothing else needs stopping.
        void stop() override {}

    private:
        AppServices &m_services;
    };

    /// A sound player made on its first sound, so that no media player exists before a workout cues one.
    class LazyAudioPlayer : public IAudioPlayer {
    public:
        QFuture<void> play(const std::string &source, bool isAsset, double volume) override;
        void stop() override;

    private:
        std::unique_ptr<IAudioPlayer> m_player;
    };

    AppServices &m_services;
    AppSettings &m_settings;
    Speech m_speech;
    ExerciseStatusStateSource m_statuses;
    // The repetition models: the catalogue start-up loads, and their files.
    MlRepCatalog m_catalog;
    MlRepCatalog::Instance::Scope m_catalogInstance{m_catalog};
    MlRepModelCache m_modelCache;
    MlRepModelCache::Instance::Scope m_modelCacheInstance{m_modelCache};
    // The recording the developer setting names, played by the replay camera; none, and no camera, otherwise.
    std::shared_ptr<ReplayPosition> m_replay;
    std::unique_ptr<ICameraService> m_camera;
    AudioCallbacks m_audio;
    AudioCallbacks::Instance::Scope m_audioInstance;
    PoseEstimationInterpreter m_poseInterpreter;
    PoseEstimationInterpreter::Instance::Scope m_poseInterpreterInstance{m_poseInterpreter};
    MlRepInterpreter m_mlInterpreter;
    MlRepInterpreter::Instance::Scope m_mlInterpreterInstance{m_mlInterpreter};
    CameraRepCounters m_counters{m_poseInterpreter, m_mlInterpreter, [this] { return m_tavik.repsFromSensor(); }};
    VideoCapturePlayer m_recorder;
    VideoCapturePlayer::Instance::Scope m_recorderInstance;
    AppExerciseSwapSources m_swapSources;
    PlayerServices m_playerServices;
    WearableState m_wearable;
    WearableState::Instance::Scope m_wearableInstance;
    TavikState m_tavik;
    BleState m_ble;
    // What the running workout and its finish reach: the fitness machine, the recordings' durable copies and
    // their uploads, the schedules, the coach's chat and the progress dialog.
    IMachineConnection &m_machine;
    RecordingUploadQueue m_uploads;
    RecordingUploadProgress m_uploadProgress{m_uploads};
    AppWorkoutFinishServices m_finishServices;
    std::function<DialogStack *()> m_dialogs;
    FinishingWorkoutProgressDialog m_finishDialog;
    WorkoutBloc::Instance::Scope m_blocInstance;
    // Made for the holder installed now: signing out installs a fresh holder.
    std::unique_ptr<WorkoutFinishExtensionNew> m_finish;
    QPointer<WorkoutBloc> m_finishFor;
    QPointer<WorkoutPlayer> m_followedPlayer;
    // What the pages after a workout read: the evolution snapshots and the progress media.
    EvolutionProgressDeltaState m_deltas;
    EvolutionProgressDeltaState::Instance::Scope m_deltasInstance{m_deltas};
    ProgressMediaState m_progressMedia;
    ProgressMediaState::Instance::Scope m_progressMediaInstance{m_progressMedia};
};

} // namespace movara
