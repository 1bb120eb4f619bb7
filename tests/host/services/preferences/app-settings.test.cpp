#include "host/services/preferences/preferences-fixture.h"
#include "utils/app-settings.h"
#include "utils/logging.h"

#include <QSignalSpy>

#include <functional>

using namespace movara;
using namespace movara::test_support;

namespace {

PreferenceValue asValue(bool value) { return value; }
PreferenceValue asValue(int value) { return int64_t(value); }
PreferenceValue asValue(double value) { return value; }

/// One preference: its key, its default, a value after a change, how the change is made (null: no
/// operation changes it, so the test stores the value itself) and how it is read.
struct Row {
    const char *key;
    PreferenceValue initial;
    PreferenceValue changed;
    std::function<void(AppSettings &)> change;
    std::function<PreferenceValue(const AppSettings &)> read;
};

#define FLAG(key, getter, setter, initial)                                                                   \
    Row{key, initial, !(initial), [](AppSettings &s) { s.setter(!(initial)); },                              \
        [](const AppSettings &s) { return asValue(s.getter()); }}
#define FIXED_FLAG(key, getter, initial)                                                                     \
    Row{key, initial, !(initial), nullptr, [](const AppSettings &s) { return asValue(s.getter()); }}
#define NUMBER(key, getter, setter, initial, changed)                                                        \
    Row{key, asValue(initial), asValue(changed), [](AppSettings &s) { s.setter(changed); },                  \
        [](const AppSettings &s) { return asValue(s.getter()); }}

const std::vector<Row> &rows()
{
    static const std::vector<Row> table{
        FLAG("AUTOMATIC_REP_COUNTING", automaticRepCounting, setAutomaitcRepCounting, true),
        FLAG("COUNT_OUT_LOUD", countOutLoud, setCountOutLoud, true),
        FLAG("EXERCISE_STATE_AUDIO", exerciseStateAudio, setExerciseStateAudio, false),
        FIXED_FLAG("AUTO_FILL_WEIGHT", autoFillWeight, true),
        FLAG("PLAY_GET_READY", playGetReady, setPlayGetReady, true),
        FLAG("AUTO_ADVANCE_AFTER_REST", autoAdvanceAfterRest, setAutoAdvanceAfterRest, true),
        FLAG("AUTO_START_REST_TIMER", autoStartRestTimer, setAutoStartRestTimer, true),
        FLAG("AUTO_FILL_RECOMMENDATIONS", autoFillRecommendations, setAutoFillRecommendations, true),
        FLAG("SHOW_NOT_CURRENT_EXERCISE_DISCLAIMER", showNotCurrentExerciseDisclaimer,
             setShowNotCurrentExerciseDisclaimer, true),
        FLAG("SHOW_EXERCISE_THUMBNAILS", showExerciseThumbnails, setShowExerciseThumbnails, true),
        FLAG("USE_EXERCISE_TIMINGS", useExerciseTimings, setUseExerciseTimings, false),
        FIXED_FLAG("KEEP_SCREEN_AWAKE", keepScreenAwake, true),
        FIXED_FLAG("USE_EXERCISE_GOALS", useExerciseGoals, true),
        FLAG("USE_LBS", useLbs, setUseLbs, false),
        FLAG("USE_INCH", useInch, setUseInch, false),
        FIXED_FLAG("USE_YARDS", useYards, false),
        NUMBER("PLAYER_VOLUME", playerVolume, setPlayerVolume, 1.0, 0.25),
        NUMBER("FOLLOW_ALONG_VIDEO_VOLUME", followAlongVideoVolume, setFollowAlongVideoVolume, 1.0, 0.5),
        FLAG("SHOW_ALL_SETS", showAllSets, setShowAllSets, false),
        FLAG("SHOW_REP_INPUT", showRepInput, setShowRepInput, true),
        FLAG("SHOW_WEIGHT_INPUT", showWeightInput, setShowWeightInput, true),
        FLAG("SHOW_RIR_INPUT", showRIRInput, setShowRIRInput, true),
        FLAG("SHOW_SHOW_PREV_SET", showPrevSet, setShowPrevSet, true),
        FLAG("RECORD_FORM", recordForm, setRecordForm, false),
        FLAG("STORE_VIDEO_RECORDING", storeVideoRecording, setStoreVideoRecording, true),
        FLAG("RECORD_VIDEO_OF_SET", recordVideoOfSet, setRecordVideoOfSet, true),
        FIXED_FLAG("STOP_AT_PREVIOUS", stopAtPrevious, false),
        FLAG("DATA_SAVE_MODE", dataSaveMode, setDataSaveMode, false),
        FIXED_FLAG("USE_PAGE_VIEW", usePageView, true),
        NUMBER("APP_START", appStarts, setAppStarts, 0, 7),
        Row{"WORKOUTS_COMPLETED", int64_t(0), int64_t(1), [](AppSettings &s) { s.increaseWorkoutsCompleted(); },
            [](const AppSettings &s) { return asValue(s.workoutsCompleted()); }},
        Row{"PROGRAMS_SAVED", int64_t(0), int64_t(1), [](AppSettings &s) { s.increaseProgramsSaved(); },
            [](const AppSettings &s) { return asValue(s.programsSaved()); }},
        Row{"DONT_SHOW_FEEDBACK_PROMPT", false, true, [](AppSettings &s) { s.setDontShowFeedbackPrompt(); },
            [](const AppSettings &s) { return asValue(s.dontShowFeedbackPrompt()); }},
        FLAG("ENABLE_WORKOUT_REMINDER", enableWorkoutReminder, setEnableWorkoutReminder, false),
        FLAG("SHOW_NEXT_EXERCISE_PREVIEW", showNextExercisePreview, setShowNextExercisePreview, true),
        FLAG("ENABLE_UNFINISHED_WORKOUT_REMINDER", enableUnfinishedWorkoutReminder,
             setEnableUnfinishedWorkoutReminder, true),
        FLAG("ENTER_PREVIOUS_REPS_AUTOMATICALLY", enterPreviousRepsAutomatically, setEnterPreviousRepsAutomatically,
             true),
        Row{"SELECTED_THEME", int64_t(0), int64_t(2), [](AppSettings &s) { s.setSelectTheme(BrightnessSelection::dark); },
            [](const AppSettings &s) { return asValue(int(s.selectedTheme())); }},
        FLAG("AGREED_TO_TERMS", agreedToTerms, setAgreedToTerms, false),
        FIXED_FLAG("SYNC_HEALTH_DATA", syncHealthData, true),
        FLAG("ALLOW_LANDSCAPE_PLAYER", allowLandscapePlayer, setAllowLandscapePlayer, true),
        FLAG("SHOW_PROGRESSION_RECOMMENDATION", showProgressionRecommendation, setShowProgressionRecommendation, true),
        FLAG("FRONT_CAMERA", frontCamera, setFrontCamera, false),
        FLAG("USE_ACCURATE_POSE_MODEL", useAccuratePoseModel, setUseAccuratePoseModel, true),
        FLAG("START_SET_EARLY_ON_REP", startSetEarlyOnRep, setStartSetEarlyOnRep, false),
        FLAG("STOP_SET_ON_INACTIVITY", stopSetOnInactivity, setStopSetOnInactivity, true),
        FLAG("USE_3D_ANGLES", use3DAngles, setUse3DAngles, false),
        FLAG("DETECT_BAD_CAMERA_ANGLE", detectBadCameraAngle, setDetectBadCameraAngle, true),
        FLAG("POSE_ESTIMATION_ENABLED", poseEstimationEnabled, setPoseEstimationEnabled, true),
        NUMBER("MIN_VISIBLE_LANDMARKS", minVisibleLandmarks, setMinVisibleLandmarks, 6, 9),
        NUMBER("JOINT_PLANTED_MAX_MOVEMENT", jointPlantedMaxMovement, setJointPlantedMaxMovement, 0.2, 0.3),
        NUMBER("LANDMARK_MIN_LIKELIHOOD", landmarkMinLikelihood, setLandmarkMinLikelihood, 0.5, 0.75),
        NUMBER("JOINT_PLANTED_MIN_LIKELIHOOD", jointPlantedMinLikelihood, setJointPlantedMinLikelihood, 0.6, 0.7),
        NUMBER("JOINT_PLANTED_BUFFER_SIZE", jointPlantedBufferSize, setJointPlantedBufferSize, 20, 30),
        NUMBER("MIN_REP_DURATION_MS", minRepDurationMs, setMinRepDurationMs, 500, 650),
        NUMBER("TRANSITION_DEBOUNCE_FRAMES", transitionDebounceFrames, setTransitionDebounceFrames, 5, 3),
        NUMBER("TAVIK_CHART_TYPE_SELECTION", tavikChartTypeSelection, setTavikChartTypeSelection, 0, 1),
        FIXED_FLAG("USE_BLACK_AS_DARK_MODE", countAttemptSecondsOutLoud, false),
        FIXED_FLAG("DID_SHOW_FIRST_WORKOUT_DIALOG", tickAttemptSeconds, false),
    };
    return table;
}

#undef FLAG
#undef FIXED_FLAG
#undef NUMBER

/// Settings over the real preferences service; restart() starts both anew over the same file.
class AppSettingsOnTheStore : public PreferencesOverChannels {
protected:
    void SetUp() override
    {
        PreferencesOverChannels::SetUp();
        settings = std::make_unique<AppSettings>(client);
    }
    void restartAndLoad()
    {
        settings.reset();
        restart();
        settings = std::make_unique<AppSettings>(client);
        settled(settings->loadPreferences());
    }
    /// Writes values straight into the store, as an earlier version or another device might have left them.
    void store(const PreferenceMap &values)
    {
        for (const auto &[key, value] : values)
            settled(client.set(key, value));
    }
    PreferenceMap stored() { return settled(client.getAll()); }

    std::unique_ptr<AppSettings> settings;
};

} // namespace

TEST_F(AppSettingsOnTheStore, EveryKeyStartsAtItsDefaultAndPersistsItsTypedValue)
{
    settled(settings->loadPreferences());
    for (const Row &row : rows()) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.read(*settings), row.initial);
        EXPECT_FALSE(settings->recordingPreviewBroken().has_value());
    }
    for (const Row &row : rows()) {
        if (row.change) {
            row.change(*settings);
            EXPECT_EQ(row.read(*settings), row.changed) << row.key << " is not changed in memory at once";
        } else {
            settled(client.set(row.key, row.changed));
        }
    }
    const PreferenceMap afterChanges = stored();
    restartAndLoad();
    for (const Row &row : rows()) {
        SCOPED_TRACE(row.key);
        ASSERT_TRUE(afterChanges.contains(row.key));
        EXPECT_EQ(afterChanges.at(row.key), row.changed);
        EXPECT_EQ(row.read(*settings), row.changed);
    }
    EXPECT_EQ(stored().size(), rows().size());
}

TEST_F(AppSettingsOnTheStore, TextsAndTheQuestionnaireAreStoredOrRemoved)
{
    settled(settings->loadPreferences());
    EXPECT_EQ(settings->selectedLocale(), std::nullopt);
    EXPECT_EQ(settings->workoutReminderTime(), std::nullopt);
    EXPECT_EQ(settings->loginLinkEmail(), std::nullopt);
    EXPECT_EQ(settings->localQuestionnaire(), std::nullopt);

    const Json answers = {{"goal", "strength"}, {"days", 3}};
    settled(settings->setSelectLocale("de_CH"));
    settled(settings->setWorkoutReminderTime("7:5"));
    settled(settings->setLoginLinkEmail("ana@example.test"));
    settled(settings->setLocalQuestionnaire(answers));
    EXPECT_EQ(stored().at("LOCAL_QUESTIONNAIRE"), PreferenceValue(std::string(R"({"goal":"strength","days":3})")));

    restartAndLoad();
    EXPECT_EQ(settings->selectedLocale(), "de_CH");
    EXPECT_EQ(settings->workoutReminderTime(), "7:5");
    EXPECT_EQ(settings->loginLinkEmail(), "ana@example.test");
    EXPECT_EQ(settings->localQuestionnaire(), answers);

    settled(settings->setSelectLocale(std::nullopt));
    settled(settings->setLoginLinkEmail(std::nullopt));
    settled(settings->setLocalQuestionnaire(std::nullopt));
    EXPECT_FALSE(stored().contains("SELECTED_LOCALE"));
    restartAndLoad();
    EXPECT_EQ(settings->selectedLocale(), std::nullopt);
    EXPECT_EQ(settings->loginLinkEmail(), std::nullopt);
    EXPECT_EQ(settings->localQuestionnaire(), std::nullopt);
    EXPECT_EQ(settings->workoutReminderTime(), "7:5");
}

TEST_F(AppSettingsOnTheStore, SkipsValuesOfTheWrongTypeAndLoadsEveryOtherKey)
{
    std::vector<std::string> lines;
    auto subscription = Logger::listen([&](const LogRecord &r) { lines.push_back(formatLogRecord(r)); });
    store({
        {"COUNT_OUT_LOUD", int64_t(0)},
        {"USE_LBS", std::string("yes")},
        {"PLAYER_VOLUME", std::string("loud")},
        {"FOLLOW_ALONG_VIDEO_VOLUME", int64_t(0)},
        {"MIN_VISIBLE_LANDMARKS", 1.5},
        {"APP_START", int64_t(1) << 40},
        {"LOCAL_QUESTIONNAIRE", std::string("{not json")},
        {"SELECTED_THEME", int64_t(3)},
        {"LOGIN_LINK_EMAIL", std::string("ana@example.test")},
        {"SELECTED_LOCALE", true},
        {"TAVIK_CHART_TYPE_SELECTION", int64_t(2)},
        {"USE_INCH", true},
    });
    settled(settings->loadPreferences());

    EXPECT_TRUE(settings->countOutLoud());
    EXPECT_FALSE(settings->useLbs());
    EXPECT_EQ(settings->playerVolume(), 1.0);
    EXPECT_EQ(settings->followAlongVideoVolume(), 0.0);
    EXPECT_EQ(settings->minVisibleLandmarks(), 6);
    EXPECT_EQ(settings->appStarts(), 0);
    EXPECT_EQ(settings->localQuestionnaire(), std::nullopt);
    EXPECT_EQ(settings->selectedTheme(), BrightnessSelection::system);
    EXPECT_EQ(settings->selectedLocale(), std::nullopt);
    // The keys after the bad ones still load.
    EXPECT_EQ(settings->loginLinkEmail(), "ana@example.test");
    EXPECT_EQ(settings->tavikChartTypeSelection(), 2);
    EXPECT_TRUE(settings->useInch());

    for (const char *key : {"COUNT_OUT_LOUD", "USE_LBS", "PLAYER_VOLUME", "MIN_VISIBLE_LANDMARKS", "APP_START",
                            "SELECTED_THEME", "SELECTED_LOCALE"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string &l) {
                      return l.starts_with("WARNING: ExampleLogger: Device preference " + std::string(key) + " ");
                  }),
                  1);
    }
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string &l) {
                  return l.starts_with("SEVERE: ExampleLogger: Error loading local questionnaire: ");
              }),
              1);
}

TEST_F(AppSettingsOnTheStore, RecordingAndPoseEstimationExcludeEachOtherWhereThePreviewBreaks)
{
    settled(settings->loadPreferences());
    settings->setRecordVideoOfSet(true);
    settings->setPoseEstimationEnabled(true);
    EXPECT_TRUE(settings->recordVideoOfSet());
    EXPECT_TRUE(settings->poseEstimationEnabled());

    store({{"RECORDING_PREVIEW_BROKEN", true}, {"RECORD_VIDEO_OF_SET", false}});
    settled(settings->loadPreferences());
    EXPECT_EQ(settings->recordingPreviewBroken(), true);
    settings->setRecordVideoOfSet(true);
    EXPECT_FALSE(settings->poseEstimationEnabled());
    EXPECT_EQ(stored().at("POSE_ESTIMATION_ENABLED"), PreferenceValue(false));
    EXPECT_EQ(stored().at("RECORD_VIDEO_OF_SET"), PreferenceValue(true));

    settings->setPoseEstimationEnabled(true);
    EXPECT_FALSE(settings->recordVideoOfSet());
    EXPECT_EQ(stored().at("RECORD_VIDEO_OF_SET"), PreferenceValue(false));

    settled(settings->clearRecordingPreviewBroken());
    EXPECT_EQ(settings->recordingPreviewBroken(), std::nullopt);
    EXPECT_FALSE(stored().contains("RECORDING_PREVIEW_BROKEN"));
    settings->setRecordVideoOfSet(true);
    EXPECT_TRUE(settings->poseEstimationEnabled());
}

TEST_F(AppSettingsOnTheStore, TellsListenersAndKeepsAnInMemoryBrightness)
{
    settled(settings->loadPreferences());
    QSignalSpy player(settings.get(), &AppSettings::playerSettingsChanged);
    QSignalSpy allSets(settings.get(), &AppSettings::showAllSetsChanged);
    QSignalSpy theme(settings.get(), &AppSettings::selectedThemeChanged);
    QSignalSpy recordForm(settings.get(), &AppSettings::recordFormChanged);

    settings->setShowNextExercisePreview(false);
    settings->setShowAllSets(true);
    EXPECT_EQ(player.count(), 1);
    EXPECT_EQ(allSets.count(), 1);

    auto recording = settings->setRecordForm(true);
    EXPECT_EQ(recordForm.count(), 0) << "the capture follows only once the value is stored";
    settled(recording);
    drainEvents();
    ASSERT_EQ(recordForm.count(), 1);
    EXPECT_EQ(recordForm.at(0).at(0).toBool(), true);

    settings->setSelectTheme(BrightnessSelection::light);
    settings->setSelectedThemeInMemory(BrightnessSelection::dark);
    settings->setSelectedThemeInMemory(BrightnessSelection::dark);
    EXPECT_EQ(theme.count(), 2);
    EXPECT_EQ(settings->selectedTheme(), BrightnessSelection::dark);
    restartAndLoad();
    EXPECT_EQ(settings->selectedTheme(), BrightnessSelection::light);
}

TEST_F(AppSettingsOnTheStore, ReadsNothingUnderTheTestHarness)
{
    store({{"USE_LBS", true}});
    qputenv("MOVARA_TEST_HARNESS", "1");
    settled(settings->loadPreferences());
    qunsetenv("MOVARA_TEST_HARNESS");
    EXPECT_FALSE(settings->useLbs());
    settled(settings->loadPreferences());
    EXPECT_TRUE(settings->useLbs());
}

TEST_F(AppSettingsOnTheStore, KeepsAChangeInMemoryWhenItsWriteFails)
{
    std::vector<std::string> lines;
    auto subscription = Logger::listen([&](const LogRecord &r) { lines.push_back(formatLogRecord(r)); });
    settings.reset();
    restartUnwritable();
    settings = std::make_unique<AppSettings>(client);

    settings->setUseLbs(true);
    EXPECT_TRUE(settings->useLbs());
    ASSERT_TRUE(waitUntil([&] { return !lines.empty(); }));
    EXPECT_TRUE(lines.front().starts_with("SEVERE: ExampleLogger: Device preference USE_LBS was not saved: "))
        << lines.front();
    EXPECT_EQ(failureOf<embedding::PlatformException>(settings->setAppStarts(2)).code(), "unavailable");
}
