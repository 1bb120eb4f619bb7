#pragma once

#include "models/json.h"
#include "models/services/record-settings.h"
#include "utils/preferences.interface.h"
#include "utils/values.h"

#include <QFuture>
#include <QObject>

#include <optional>
#include <string>

// The plain device preferences: (type, getter, setter, key, default). The setter stores the value and
// starts writing it without waiting. Order is the load order.
#define MOVARA_WRITABLE_SETTINGS(X)                                                                           \
    X(bool, automaticRepCounting, setAutomaitcRepCounting, "AUTOMATIC_REP_COUNTING", true)                   \
    X(bool, countOutLoud, setCountOutLoud, "COUNT_OUT_LOUD", true)                                            \
    X(bool, exerciseStateAudio, setExerciseStateAudio, "EXERCISE_STATE_AUDIO", false)                         \
    X(bool, playGetReady, setPlayGetReady, "PLAY_GET_READY", true)                                            \
    X(bool, autoAdvanceAfterRest, setAutoAdvanceAfterRest, "AUTO_ADVANCE_AFTER_REST", true)                   \
    X(bool, autoStartRestTimer, setAutoStartRestTimer, "AUTO_START_REST_TIMER", true)                         \
    X(bool, autoFillRecommendations, setAutoFillRecommendations, "AUTO_FILL_RECOMMENDATIONS", true)           \
    X(bool, showNotCurrentExerciseDisclaimer, setShowNotCurrentExerciseDisclaimer,                            \
      "SHOW_NOT_CURRENT_EXERCISE_DISCLAIMER", true)                                                           \
    X(bool, showExerciseThumbnails, setShowExerciseThumbnails, "SHOW_EXERCISE_THUMBNAILS", true)              \
    X(bool, useExerciseTimings, setUseExerciseTimings, "USE_EXERCISE_TIMINGS", false)                         \
    X(bool, useLbs, setUseLbs, "USE_LBS", false)                                                              \
    X(bool, useInch, setUseInch, "USE_INCH", false)                                                           \
    X(double, playerVolume, setPlayerVolume, "PLAYER_VOLUME", 1.0)                                            \
    X(double, followAlongVideoVolume, setFollowAlongVideoVolume, "FOLLOW_ALONG_VIDEO_VOLUME", 1.0)            \
    X(bool, showRepInput, setShowRepInput, "SHOW_REP_INPUT", true)                                            \
    X(bool, showWeightInput, setShowWeightInput, "SHOW_WEIGHT_INPUT", true)                                   \
    X(bool, showRIRInput, setShowRIRInput, "SHOW_RIR_INPUT", true)                                            \
    X(bool, showPrevSet, setShowPrevSet, "SHOW_SHOW_PREV_SET", true)                                          \
    X(bool, storeVideoRecording, setStoreVideoRecording, "STORE_VIDEO_RECORDING", true)                       \
    X(bool, dataSaveMode, setDataSaveMode, "DATA_SAVE_MODE", false)                                           \
    X(bool, enableWorkoutReminder, setEnableWorkoutReminder, "ENABLE_WORKOUT_REMINDER", false)                \
    X(bool, enableUnfinishedWorkoutReminder, setEnableUnfinishedWorkoutReminder,                              \
      "ENABLE_UNFINISHED_WORKOUT_REMINDER", true)                                                             \
    X(bool, enterPreviousRepsAutomatically, setEnterPreviousRepsAutomatically,                                \
      "ENTER_PREVIOUS_REPS_AUTOMATICALLY", true)                                                              \
    X(bool, agreedToTerms, setAgreedToTerms, "AGREED_TO_TERMS", false)                                        \
    X(bool, allowLandscapePlayer, setAllowLandscapePlayer, "ALLOW_LANDSCAPE_PLAYER", true)                    \
    X(bool, showProgressionRecommendation, setShowProgressionRecommendation, "SHOW_PROGRESSION_RECOMMENDATION", \
      true)                                                                                                   \
    X(bool, frontCamera, setFrontCamera, "FRONT_CAMERA", false)                                               \
    X(bool, useAccuratePoseModel, setUseAccuratePoseModel, "USE_ACCURATE_POSE_MODEL", true)                   \
    X(bool, startSetEarlyOnRep, setStartSetEarlyOnRep, "START_SET_EARLY_ON_REP", false)                       \
    X(bool, stopSetOnInactivity, setStopSetOnInactivity, "STOP_SET_ON_INACTIVITY", true)                      \
    X(bool, use3DAngles, setUse3DAngles, "USE_3D_ANGLES", false)                                              \
    X(bool, detectBadCameraAngle, setDetectBadCameraAngle, "DETECT_BAD_CAMERA_ANGLE", true)                   \
    X(int, minVisibleLandmarks, setMinVisibleLandmarks, "MIN_VISIBLE_LANDMARKS", 6)                           \
    X(double, jointPlantedMaxMovement, setJointPlantedMaxMovement, "JOINT_PLANTED_MAX_MOVEMENT", 0.2)         \
    X(double, landmarkMinLikelihood, setLandmarkMinLikelihood, "LANDMARK_MIN_LIKELIHOOD", 0.5)                \
    X(double, jointPlantedMinLikelihood, setJointPlantedMinLikelihood, "JOINT_PLANTED_MIN_LIKELIHOOD", 0.6)   \
    X(int, jointPlantedBufferSize, setJointPlantedBufferSize, "JOINT_PLANTED_BUFFER_SIZE", 20)                \
    X(int, minRepDurationMs, setMinRepDurationMs, "MIN_REP_DURATION_MS", 500)                                 \
    X(int, transitionDebounceFrames, setTransitionDebounceFrames, "TRANSITION_DEBOUNCE_FRAMES", 5)            \
    X(int, tavikChartTypeSelection, setTavikChartTypeSelection, "TAVIK_CHART_TYPE_SELECTION", 0)

// Preferences that no plain setter changes: (type, getter, key, default). Some have setters of their own
// below; the others keep what is stored, or their default.
#define MOVARA_READ_ONLY_SETTINGS(X)                                                                          \
    X(bool, autoFillWeight, "AUTO_FILL_WEIGHT", true)                                                         \
    X(bool, keepScreenAwake, "KEEP_SCREEN_AWAKE", true)                                                       \
    X(bool, useExerciseGoals, "USE_EXERCISE_GOALS", true)                                                     \
    X(bool, useYards, "USE_YARDS", false)                                                                     \
    X(bool, showAllSets, "SHOW_ALL_SETS", false)                                                              \
    X(bool, recordForm, "RECORD_FORM", false)                                                                 \
    X(bool, useDistanceSensor, "USE_DISTANCE_SENSOR", false)                                                  \
    X(bool, recordVideoOfSet, "RECORD_VIDEO_OF_SET", true)                                                    \
    X(bool, stopAtPrevious, "STOP_AT_PREVIOUS", false)                                                        \
    X(bool, usePageView, "USE_PAGE_VIEW", true)                                                               \
    X(int, appStarts, "APP_START", 0)                                                                         \
    X(int, workoutsCompleted, "WORKOUTS_COMPLETED", 0)                                                        \
    X(int, programsSaved, "PROGRAMS_SAVED", 0)                                                                \
    X(bool, dontShowFeedbackPrompt, "DONT_SHOW_FEEDBACK_PROMPT", false)                                       \
    X(bool, showNextExercisePreview, "SHOW_NEXT_EXERCISE_PREVIEW", true)                                      \
    X(bool, syncHealthData, "SYNC_HEALTH_DATA", true)                                                         \
    X(bool, poseEstimationEnabled, "POSE_ESTIMATION_ENABLED", true)                                           \
    X(bool, countAttemptSecondsOutLoud, "USE_BLACK_AS_DARK_MODE", false)                                      \
    X(bool, tickAttemptSeconds, "DID_SHOW_FIRST_WORKOUT_DIALOG", false)

namespace movara {

/// The device preferences: every value has a default, loading replaces it with what the preferences
/// store holds, and each setter writes its key back at once. Readers see a new value immediately; the
/// store follows. Records reach the few they read through IRecordSettings, whose getters are the ones
/// of the same names below.
class AppSettings : public QObject, public IRecordSettings {
    Q_OBJECT
public:
    explicit AppSettings(IPreferences &preferences, QObject *parent = nullptr);

    /// Reads every key from the store. A stored value of the wrong type (or a brightness index out of
    /// range) is skipped with a warning and the key keeps its value; the other keys still load. Under the
    /// test-harness marker nothing is read.
    QFuture<void> loadPreferences();

#define MOVARA_SETTING_GETTER(Type, getter, ...)                                                              \
    Type getter() const { return m_##getter; }
    MOVARA_WRITABLE_SETTINGS(MOVARA_SETTING_GETTER)
    MOVARA_READ_ONLY_SETTINGS(MOVARA_SETTING_GETTER)
#undef MOVARA_SETTING_GETTER

#define MOVARA_SETTING_SETTER(Type, getter, setter, key, ...) void setter(Type value);
    MOVARA_WRITABLE_SETTINGS(MOVARA_SETTING_SETTER)
#undef MOVARA_SETTING_SETTER

    std::optional<bool> recordingPreviewBroken() const { return m_recordingPreviewBroken; }
    const std::optional<std::string> &workoutReminderTime() const { return m_workoutReminderTime; }
    const std::optional<std::string> &selectedLocale() const { return m_selectedLocale; }
    /// Questionnaire answers given before an account exists: a JSON object.
    const std::optional<Json> &localQuestionnaire() const { return m_localQuestionnaire; }
    BrightnessSelection selectedTheme() const { return m_selectedTheme; }
    const std::optional<std::string> &loginLinkEmail() const { return m_loginLinkEmail; }

    /// Asks the running workout to refresh its current exercise player (showAllSetsChanged).
    void setShowAllSets(bool value);
    /// Emits playerSettingsChanged, which the workout controls follow.
    void setShowNextExercisePreview(bool value);
    /// Settles once the value is stored; then recordFormChanged asks the camera capture to follow it.
    QFuture<void> setRecordForm(bool value);
    /// Offers the distance sensor on this device whatever the account's own flag; distanceSensorChanged
    /// follows, so that the sensor is set up at once.
    void setUseDistanceSensor(bool value);
    /// Where recording and the camera preview cannot run together, turning one on turns the other off.
    void setRecordVideoOfSet(bool value);
    void setPoseEstimationEnabled(bool value);
    QFuture<void> clearRecordingPreviewBroken();

    QFuture<void> setAppStarts(int count);
    void increaseWorkoutsCompleted();
    void increaseProgramsSaved();
    void setDontShowFeedbackPrompt();

    /// A text is stored as it is; none removes the key.
    QFuture<void> setWorkoutReminderTime(const std::optional<std::string> &time);
    QFuture<void> setSelectLocale(const std::optional<std::string> &locale);
    QFuture<void> setLoginLinkEmail(const std::optional<std::string> &email);
    /// An object is stored as its JSON text; none removes the key.
    QFuture<void> setLocalQuestionnaire(const std::optional<Json> &questionnaire);

    /// Stores the selection's index.
    void setSelectTheme(BrightnessSelection selection);
    /// Changes the selection for this run only: a theme that fixes its brightness overrides the user's
    /// stored choice without replacing it.
    void setSelectedThemeInMemory(BrightnessSelection selection);
    /// Goes back to the user's own stored choice, after a theme that fixed the brightness was dropped.
    void restoreSelectedTheme() { setSelectedThemeInMemory(m_storedSelectedTheme); }

signals:
    void playerSettingsChanged();
    void showAllSetsChanged();
    void recordFormChanged(bool value);
    void distanceSensorChanged(bool value);
    void selectedThemeChanged();

private:
    void load(const PreferenceMap &stored);
    QFuture<void> write(const std::string &key, const PreferenceValue &value);
    QFuture<void> writeText(const std::string &key, const std::optional<std::string> &text);
    /// Recording and the camera preview cannot run together where the preview is marked broken: turning
    /// one on there turns the other off.
    void setExcludingEachOther(bool value, const char *key, bool &field, const char *otherKey, bool &other);
    /// Starts a write that nobody waits for; its failure is logged.
    void writeInBackground(const std::string &key, const PreferenceValue &value);

    IPreferences &m_preferences;

#define MOVARA_WRITABLE_FIELD(Type, getter, setter, key, initial) Type m_##getter = initial;
    MOVARA_WRITABLE_SETTINGS(MOVARA_WRITABLE_FIELD)
#undef MOVARA_WRITABLE_FIELD
#define MOVARA_READ_ONLY_FIELD(Type, getter, key, initial) Type m_##getter = initial;
    MOVARA_READ_ONLY_SETTINGS(MOVARA_READ_ONLY_FIELD)
#undef MOVARA_READ_ONLY_FIELD

    std::optional<bool> m_recordingPreviewBroken;
    std::optional<std::string> m_workoutReminderTime;
    std::optional<std::string> m_selectedLocale;
    std::optional<Json> m_localQuestionnaire;
    BrightnessSelection m_selectedTheme = BrightnessSelection::system;
    /// The user's own choice, which an overriding theme leaves stored.
    BrightnessSelection m_storedSelectedTheme = BrightnessSelection::system;
    std::optional<std::string> m_loginLinkEmail;
};

} // namespace movara
