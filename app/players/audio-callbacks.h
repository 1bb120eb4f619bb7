#pragma once

#include "players/player-services.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

class ExercisePlayer;
class FutureTimer;
class Texts;
class WorkoutPlayer;

/// One audio player: plays an asset of the app bundle or a file at a web address.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    /// Starts playing; the future completes when the sound has finished (or was stopped) and fails when
    /// the sound cannot be played at all.
    virtual QFuture<void> play(const std::string &source, bool isAsset, double volume) = 0;
    virtual void stop() = 0;
};

/// The spoken-cue service: text to speech.
class ISpeech {
public:
    virtual ~ISpeech() = default;
    /// Speaks the text; completes when it has been said.
    virtual QFuture<void> speakReplace(const std::string &text) = 0;
    virtual void stop() = 0;
};

/// The process-wide voice and sound of a running workout: counts repetitions and hold seconds, names the
/// tempo phase, announces rests, remaining time, the next goal, the next exercise, the right side and the
/// end of the workout, and ticks the last seconds of a countdown. A cue plays a shipped voice clip of the
/// current language when there is one, else a clip from a trusted web address when one is known, else it
/// is spoken. Cues never stop a workout: their failures are only reported.
class AudioCallbacks : public QObject, public IWorkoutAudioCues {
    Q_OBJECT
public:
    struct Context {
        AppSettings &settings;
        FutureTimer &timer;
        Texts &texts;
        /// The language code of the current locale, for the clip paths.
        std::function<std::string()> languageCode;
        /// The running strength workout, none without one.
        std::function<WorkoutPlayer *()> workoutPlayer;
        /// The asset names of the app bundle ("assets/..."), read once at construction; may throw.
        std::function<std::vector<std::string>()> assetManifest;
        /// The base addresses of the back end's media besides https, from which remote audio may play.
        std::vector<std::string> trustedMediaBases;
        SingleShot singleShot;
    };

    using Instance = StaticInstance<AudioCallbacks>;
    static AudioCallbacks &instance() { return Instance::get(); }

    AudioCallbacks(Context context, std::unique_ptr<IAudioPlayer> tickPlayer,
                   std::unique_ptr<IAudioPlayer> serverAudioPlayer, std::unique_ptr<IAudioPlayer> clipPlayer,
                   ISpeech &speech, QObject *parent = nullptr);
    ~AudioCallbacks() override;

    // IWorkoutAudioCues
    void restCallback(int64_t remainingMillis) override;
    void secondsGoalCallback(int64_t remainingMillis) override;
    void speakExerciseState() override;
    bool countOutRepsLoud(int64_t count) override;
    void countAttemptSecondsLoud(int64_t seconds) override;
    void announceGetReadyUnilateralRight() override;
    void announceWorkoutFinished() override;
    void playRestAsNeeded() override;
    void startRest(int64_t seconds, BaseExercisePlayer &player) override;
    void shouldAnnounceNextExercise(BaseExercisePlayer &player) override;

    void announceNextExercise(BaseExercisePlayer &player);
    /// The clip of the key when shipped, else the trusted remote clip, else the spoken fallback text.
    QFuture<void> playPrerenderedOrSpeak(const std::string &key, const std::string &fallback,
                                         const std::optional<std::string> &remoteUrl = std::nullopt);
    /// Speaks the text, unless onlyWhenPlaying and the current exercise is paused (then no future).
    std::optional<QFuture<void>> speak(const std::string &text, bool onlyWhenPlaying = true);
    QFuture<void> playTickSound4();
    QFuture<void> playTickSound5();
    QFuture<void> playTickSound6();
    /// Plays the audio file of a form-cues button; settles when it has finished or failed.
    QFuture<void> playRemoveFile(const std::string &url);
    void stopServerAudio();
    /// The address that playRemoveFile is playing, none when nothing plays.
    LatestValue<std::optional<std::string>> &playingServerAudioSubject() { return m_playingServerAudio; }

    /// The rest length as spoken: "1 minute and 30 seconds", " 45 seconds".
    std::string secondsToMinutesString(int64_t seconds) const;
    /// The id and name a next exercise is announced by: the selected progression's, else the exercise's;
    /// a group answers for its current base player.
    static std::optional<std::string> getBaseExerciseId(ExercisePlayer &player);
    static std::optional<std::string> getBaseExerciseName(ExercisePlayer &player);
    const std::set<std::string> &prerenderedAssets() const { return m_prerenderedAssets; }
    /// Whether remote audio may be fetched from the address: https, or the back end's media.
    bool isTrustedRemote(const std::string &url) const;
    /// Says a hyphen between digits as " to " (8-12), leaving words like Pull-Up alone.
    static std::string replaceRangeHyphens(const std::string &text);

private:
    void loadPrerenderedAssets();
    void stopOtherPlayers();
    QFuture<void> playTick(int number);
    QFuture<void> playClip(const std::string &source, bool isAsset);
    void announceSetGoal();
    /// The minute rule, the 30 s cue and the last ticks, shared by the countdown cues.
    void announceRemaining(int64_t remainingMillis, bool withGoalAndTenSeconds);

    Context m_context;
    std::unique_ptr<IAudioPlayer> m_tickPlayer;
    std::unique_ptr<IAudioPlayer> m_serverAudioPlayer;
    std::unique_ptr<IAudioPlayer> m_clipPlayer;
    ISpeech &m_speech;
    LatestValue<std::optional<std::string>> m_playingServerAudio;
    std::set<std::string> m_prerenderedAssets;
    std::shared_ptr<QPromise<void>> m_serverAudioCompleter;
};

} // namespace movara
