#include "players/audio-callbacks.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/alternatives-exercise.player.h"
#include "players/base-exercise.player.a.h"
#include "players/emom-exercise.player.h"
#include "players/player-state.h"
#include "players/superset-exercise.player.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"
#include "utils/logging.h"

#include <QPointer>

#include <cctype>
#include <cstdio>

namespace movara {

namespace {

const std::string audioCuesVoicePack = "voice-packs/alloy/";
const std::string audioCuesAssetPrefix = "assets/";

void audioCuesPrint(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string audioCuesText(const QString &text)
{
    return text.toStdString();
}

/// The current base player of the workout's current exercise, none without one.
BaseExercisePlayer *audioCuesCurrentBase(WorkoutPlayer *workout)
{
    return workout ? workout->currentBasePlayer() : nullptr;
}

} // namespace

AudioCallbacks::AudioCallbacks(Context context, std::unique_ptr<IAudioPlayer> tickPlayer,
                               std::unique_ptr<IAudioPlayer> serverAudioPlayer,
                               std::unique_ptr<IAudioPlayer> clipPlayer, ISpeech &speech, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_tickPlayer(std::move(tickPlayer))
    , m_serverAudioPlayer(std::move(serverAudioPlayer))
    , m_clipPlayer(std::move(clipPlayer))
    , m_speech(speech)
{
    m_playingServerAudio.add(std::nullopt);
    loadPrerenderedAssets();
}

AudioCallbacks::~AudioCallbacks() = default;

void AudioCallbacks::loadPrerenderedAssets()
{
    try {
        const std::vector<std::string> names = m_context.assetManifest ? m_context.assetManifest()
                                                                       : std::vector<std::string>{};
        for (const std::string &name : names) {
            if (name.rfind(audioCuesAssetPrefix + audioCuesVoicePack, 0) == 0)
                m_prerenderedAssets.insert(name.substr(audioCuesAssetPrefix.size()));
        }
        audioCuesPrint("Loaded " + std::to_string(m_prerenderedAssets.size()) + " prerendered audio assets");
    } catch (const std::exception &e) {
        m_prerenderedAssets.clear();
        audioCuesPrint(std::string("Failed to load prerendered asset manifest: ") + e.what());
    }
}

// ---- Playing -----------------------------------------------------------------------------------------

bool AudioCallbacks::isTrustedRemote(const std::string &url) const
{
    if (url.rfind("https://", 0) == 0)
        return true;
    for (const std::string &base : m_context.trustedMediaBases) {
        if (!base.empty() && url.rfind(base, 0) == 0)
            return true;
    }
    return false;
}

std::string AudioCallbacks::replaceRangeHyphens(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool between = text[i] == '-' && i > 0 && i + 1 < text.size()
            && std::isdigit(static_cast<unsigned char>(text[i - 1]))
            && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        out += between ? std::string(" to ") : std::string(1, text[i]);
    }
    return out;
}

void AudioCallbacks::stopOtherPlayers()
{
    // Ticks and form-cue files run on players of their own and are never cut by a cue.
    try {
        m_speech.stop();
        m_clipPlayer->stop();
    } catch (const std::exception &e) {
        audioCuesPrint(std::string("stopOtherPlayers error: ") + e.what());
    }
}

QFuture<void> AudioCallbacks::playClip(const std::string &source, bool isAsset)
{
    stopOtherPlayers();
    const double volume = m_context.settings.playerVolume();
    if (isAsset)
        return m_clipPlayer->play(source, true, volume);
    try {
        return m_clipPlayer->play(source, false, volume).onFailed([source](const std::exception &e) {
            audioCuesPrint("playRemoteClip error for " + source + ": " + e.what());
        });
    } catch (const std::exception &e) {
        audioCuesPrint("playRemoteClip error for " + source + ": " + e.what());
        return QtFuture::makeReadyFuture();
    }
}

QFuture<void> AudioCallbacks::playPrerenderedOrSpeak(const std::string &key, const std::string &fallback,
                                                     const std::optional<std::string> &remoteUrl)
{
    const std::string path = audioCuesVoicePack + m_context.languageCode() + "/" + key + ".mp3";
    if (m_prerenderedAssets.count(path))
        return playClip(path, true);
    // Remote audio comes from catalogue data: it is fetched only over https or from the back end's media.
    if (remoteUrl && !remoteUrl->empty() && isTrustedRemote(*remoteUrl))
        return playClip(*remoteUrl, false);
    return speak(fallback).value_or(QtFuture::makeReadyFuture());
}

std::optional<QFuture<void>> AudioCallbacks::speak(const std::string &text, bool onlyWhenPlaying)
{
    audioCuesPrint("SPEAK " + text);
    const std::string said = replaceRangeHyphens(text);
    if (onlyWhenPlaying) {
        WorkoutPlayer *workout = m_context.workoutPlayer ? m_context.workoutPlayer() : nullptr;
        ExercisePlayer *current = workout ? workout->currentExercisePlayer() : nullptr;
        if (current && !current->playerState().isPlaying())
            return std::nullopt;
    }
    stopOtherPlayers();
    return m_speech.speakReplace(said);
}

QFuture<void> AudioCallbacks::playTick(int number)
{
    stopOtherPlayers();
    return m_tickPlayer->play("sounds/tick" + std::to_string(number) + ".mp3", true, m_context.settings.playerVolume());
}

QFuture<void> AudioCallbacks::playTickSound4()
{
    return playTick(4);
}

QFuture<void> AudioCallbacks::playTickSound5()
{
    return playTick(5);
}

QFuture<void> AudioCallbacks::playTickSound6()
{
    return playTick(6);
}

QFuture<void> AudioCallbacks::playRemoveFile(const std::string &url)
{
    auto completer = std::make_shared<QPromise<void>>();
    completer->start();
    m_serverAudioCompleter = completer;
    m_playingServerAudio.add(url);
    QPointer<AudioCallbacks> guard(this);
    const auto settle = [guard, completer, url](const std::optional<std::string> &error) {
        if (guard && guard->m_playingServerAudio.value() && *guard->m_playingServerAudio.value() == url)
            guard->m_playingServerAudio.add(std::nullopt);
        if (completer->future().isFinished())
            return;
        if (error)
            completer->setException(std::make_exception_ptr(std::runtime_error(*error)));
        completer->finish();
    };
    try {
        if (!isTrustedRemote(url))
            throw std::runtime_error("untrusted audio address " + url);
        m_serverAudioPlayer->play(url, false, 1.0)
            .then(QtFuture::Launch::Sync, [settle]() { settle(std::nullopt); })
            .onFailed([settle](const std::exception &e) {
                audioCuesPrint(std::string("playRemoveFile error: ") + e.what());
                settle(std::string(e.what()));
            });
    } catch (const std::exception &e) {
        audioCuesPrint(std::string("playRemoveFile error: ") + e.what());
        settle(std::string(e.what()));
    }
    return completer->future();
}

void AudioCallbacks::stopServerAudio()
{
    m_playingServerAudio.add(std::nullopt);
    if (m_serverAudioCompleter && !m_serverAudioCompleter->future().isFinished())
        m_serverAudioCompleter->finish();
    m_serverAudioPlayer->stop();
}

// ---- Cues --------------------------------------------------------------------------------------------

bool AudioCallbacks::countOutRepsLoud(int64_t count)
{
    if (!m_context.settings.countOutLoud() || count < 1)
        return false;
    playPrerenderedOrSpeak("numbers/" + std::to_string(count), std::to_string(count));
    return true;
}

void AudioCallbacks::countAttemptSecondsLoud(int64_t seconds)
{
    if (!m_context.settings.countAttemptSecondsOutLoud())
        return;
    if (m_context.settings.tickAttemptSeconds())
        playTickSound4();
    else if (seconds > 0)
        playPrerenderedOrSpeak("numbers/" + std::to_string(seconds), std::to_string(seconds));
}

void AudioCallbacks::speakExerciseState()
{
    if (!m_context.settings.exerciseStateAudio())
        return;
    WorkoutPlayer *workout = m_context.workoutPlayer ? m_context.workoutPlayer() : nullptr;
    ExercisePlayer *current = workout ? workout->currentExercisePlayer() : nullptr;
    if (!current)
        return;
    const auto *tts = m_context.texts.workout()->ttsAudio();
    switch (current->playerState().exerciseState().value_or(ExerciseState::Exercising)) {
    case ExerciseState::Hold:
    case ExerciseState::HoldDown:
        playPrerenderedOrSpeak("hold", audioCuesText(tts->hold()));
        break;
    case ExerciseState::Positive:
        playPrerenderedOrSpeak("up", audioCuesText(tts->up()));
        break;
    case ExerciseState::Negative:
        playPrerenderedOrSpeak("down", audioCuesText(tts->down()));
        break;
    default:
        break;
    }
}

void AudioCallbacks::announceGetReadyUnilateralRight()
{
    playPrerenderedOrSpeak("get_ready_right_side", audioCuesText(m_context.texts.workout()->ttsAudio()->getReadyForRightSide()));
}

void AudioCallbacks::announceWorkoutFinished()
{
    playPrerenderedOrSpeak("workout_done", audioCuesText(m_context.texts.workout()->ttsAudio()->workoutDone()));
}

void AudioCallbacks::playRestAsNeeded()
{
    playPrerenderedOrSpeak("rest_as_needed", audioCuesText(m_context.texts.workout()->ttsAudio()->restAsNeeded()));
}

std::string AudioCallbacks::secondsToMinutesString(int64_t seconds) const
{
    const auto *tts = m_context.texts.workout()->ttsAudio();
    const int64_t minutes = seconds / 60;
    const int64_t rest = seconds % 60;
    std::string text;
    if (minutes >= 1)
        text += audioCuesText(tts->minutes(static_cast<double>(minutes)));
    if (minutes >= 1 && rest >= 1)
        text += " " + audioCuesText(tts->and_());
    if (rest >= 1)
        text += " " + audioCuesText(tts->seconds(static_cast<double>(rest)));
    return text;
}

void AudioCallbacks::startRest(int64_t seconds, BaseExercisePlayer &player)
{
    WorkoutPlayer *workout = m_context.workoutPlayer ? m_context.workoutPlayer() : nullptr;
    const auto where = [](WorkoutPlayer *w) {
        BaseExercisePlayer *base = audioCuesCurrentBase(w);
        return std::make_pair(w ? w->workout.currentExercise : std::nullopt,
                              base ? std::optional<int64_t>(base->currentSetIndex()) : std::nullopt);
    };
    const auto before = where(workout);
    QPointer<AudioCallbacks> guard(this);
    QPointer<BaseExercisePlayer> restingPlayer(&player);
    QPointer<WorkoutPlayer> restingWorkout(workout);
    m_context.singleShot(std::chrono::milliseconds(750), [guard, restingPlayer, restingWorkout, before, where, seconds]() {
        // A user who moved on within the moment hears nothing of this rest.
        if (!guard || !restingPlayer || !restingWorkout || where(restingWorkout.data()) != before)
            return;
        const std::string text = audioCuesText(guard->m_context.texts.workout()->ttsAudio()->restFor(
            QString::fromStdString(guard->secondsToMinutesString(seconds))));
        guard->playPrerenderedOrSpeak("rest/rest_" + std::to_string(seconds), text)
            .then(QtFuture::Launch::Sync, [guard, restingPlayer]() {
                if (guard && restingPlayer)
                    guard->shouldAnnounceNextExercise(*restingPlayer);
            })
            .onFailed([](const std::exception &e) { log().warning(std::string("startRest\n") + e.what()); });
    });
}

void AudioCallbacks::shouldAnnounceNextExercise(BaseExercisePlayer &player)
{
    if (!player.supersetExercisePlayer() && player.hasNextSet())
        return;
    announceNextExercise(player);
}

std::optional<std::string> AudioCallbacks::getBaseExerciseId(ExercisePlayer &player)
{
    BaseExercisePlayer *base = player.getCurrentBaseExercise();
    if (!base)
        return std::nullopt;
    const Progression *progression = base->baseExercise().getSelectedProgression();
    return progression ? std::optional<std::string>(progression->id) : base->baseExercise().getPresetId();
}

std::optional<std::string> AudioCallbacks::getBaseExerciseName(ExercisePlayer &player)
{
    BaseExercisePlayer *base = player.getCurrentBaseExercise();
    if (!base)
        return std::nullopt;
    const Progression *progression = base->baseExercise().getSelectedProgression();
    return progression ? progression->name : base->baseExercise().name;
}

void AudioCallbacks::announceNextExercise(BaseExercisePlayer &player)
{
    WorkoutPlayer *workout = m_context.workoutPlayer ? m_context.workoutPlayer() : nullptr;
    if (!workout)
        return;
    ExercisePlayer *next = nullptr;
    ISupersetParent *parent = player.supersetExercisePlayer();
    if (parent && parent->asPlayer().hasNextSet()) {
        auto &superset = static_cast<SupersetExercisePlayer &>(parent->asPlayer());
        const auto &members = superset.players();
        if (!members.empty())
            next = members[static_cast<size_t>((superset.supersetExercise().currentPlayerIndex + 1)
                                               % static_cast<int64_t>(members.size()))]
                       .get();
    } else {
        const auto current = workout->workout.currentExercise;
        const auto &players = workout->exercisePlayers();
        if (current && *current + 1 < static_cast<int64_t>(players.size()))
            next = players[static_cast<size_t>(*current + 1)].get();
    }
    if (!next)
        return;

    const auto *tts = m_context.texts.workout()->ttsAudio();
    std::optional<std::string> name;
    std::optional<std::string> key;
    std::optional<std::string> address;
    if (auto *superset = dynamic_cast<SupersetExercisePlayer *>(next)) {
        ExercisePlayer *member = superset->memberInPlay();
        name = superset->exercise().name + " " + audioCuesText(tts->startingWith()) + " "
            + (member ? member->exercise().name : std::string());
    } else {
        name = getBaseExerciseName(*next);
        key = getBaseExerciseId(*next);
        if (auto *base = dynamic_cast<BaseExercisePlayer *>(next))
            address = base->baseExercise().getPreset().audioAnnouncement;
    }
    if (!name)
        return;
    const std::string text = audioCuesText(tts->nextUp()) + ": " + *name;
    if (!key)
        speak(text);
    else
        playPrerenderedOrSpeak("announcements/" + *key, text, address);
}

void AudioCallbacks::announceSetGoal()
{
    try {
        BaseExercisePlayer *base = audioCuesCurrentBase(m_context.workoutPlayer ? m_context.workoutPlayer() : nullptr);
        if (!base || !base->hasNextSet())
            return;
        ExerciseSet *set = base->baseExercise().getCurrentSet();
        if (!set || !set->goal)
            return;
        const auto goal = static_cast<int64_t>(*set->goal);
        const bool isStatic = base->baseExercise().getPreset().isStatic == true;
        playPrerenderedOrSpeak("goals/goal_" + std::to_string(goal) + "_" + (isStatic ? "seconds" : "reps"),
                               audioCuesText(m_context.texts.workout()->ttsAudio()->nextGoalIs()) + " "
                                   + std::to_string(goal) + " " + base->baseExercise().getPreset().getMetricFull());
    } catch (const std::exception &e) {
        log().severe(std::string("announceSetGoal\n") + e.what());
    }
}

void AudioCallbacks::announceRemaining(int64_t remainingMillis, bool withGoalAndTenSeconds)
{
    const auto *tts = m_context.texts.workout()->ttsAudio();
    const int64_t seconds = remainingMillis / 1000;
    if (seconds > 0 && seconds % 60 == 0) {
        const int64_t minutes = seconds / 60;
        playPrerenderedOrSpeak("remaining/" + std::to_string(minutes) + "_min",
                               audioCuesText(tts->minutes(static_cast<double>(minutes))) + " "
                                   + audioCuesText(tts->left()));
    }
    switch (remainingMillis) {
    case 30000:
        playPrerenderedOrSpeak("thirty_seconds_left", audioCuesText(tts->thirtySecondsLeft()));
        break;
    case 15000:
        if (withGoalAndTenSeconds)
            announceSetGoal();
        break;
    case 10000:
        if (withGoalAndTenSeconds)
            playPrerenderedOrSpeak("ten_seconds_left", audioCuesText(tts->tenSecondsLeft()));
        break;
    case 3000:
    case 2000:
        playTickSound5();
        break;
    case 1000:
        playTickSound6();
        break;
    default:
        break;
    }
}

void AudioCallbacks::restCallback(int64_t remainingMillis)
{
    WorkoutPlayer *workout = m_context.workoutPlayer ? m_context.workoutPlayer() : nullptr;
    if (!workout)
        return;
    ExercisePlayer *current = workout->currentExercisePlayer();
    if (!current)
        return;
    const auto state = current->playerState().exerciseState();
    if (state != ExerciseState::GetReady && state != ExerciseState::Rest)
        return;
    // An open rest, or the get-ready before a set that an open rest follows, stays silent.
    BaseExercisePlayer *base = current->getCurrentBaseExercise();
    if (!base || base->nextRest() < 0)
        return;
    if (m_context.timer.totalMillis() == remainingMillis)
        return;
    announceRemaining(remainingMillis, true);
}

void AudioCallbacks::secondsGoalCallback(int64_t remainingMillis)
{
    announceRemaining(remainingMillis, false);
}

} // namespace movara
