#include "components/pages/workout-page/workout-settings-button.view-model.h"
#include "components/pages/workout-page/workout-settings-page.view-model.h"

#include "app/players/player-fixture.h"

#include <QPromise>
#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

enum class Section { audio, timers, inputs, layout, devices };

struct SwitchCase {
    Section section;
    const char *key;
    bool freshValue;
    /// The running workout fills in or clears its recommendations after a change.
    bool refreshes = false;
};

void PrintTo(const SwitchCase &c, std::ostream *out)
{
    *out << c.key;
}

// Every switch of the page, in the order shown, with what a fresh install shows.
const std::vector<SwitchCase> kWorkoutSettingsSwitches{
    {Section::audio, "COUNT_OUT_LOUD", true},
    {Section::audio, "EXERCISE_STATE_AUDIO", false},
    {Section::timers, "AUTO_ADVANCE_AFTER_REST", true},
    {Section::timers, "AUTO_START_REST_TIMER", true},
    {Section::timers, "PLAY_GET_READY", true},
    {Section::timers, "USE_EXERCISE_TIMINGS", false},
    {Section::inputs, "ENTER_PREVIOUS_REPS_AUTOMATICALLY", true},
    {Section::inputs, "AUTOMATIC_REP_COUNTING", true},
    {Section::inputs, "SHOW_SHOW_PREV_SET", true},
    {Section::inputs, "SHOW_REP_INPUT", true},
    {Section::inputs, "SHOW_WEIGHT_INPUT", true},
    {Section::inputs, "SHOW_RIR_INPUT", true},
    {Section::layout, "SHOW_NEXT_EXERCISE_PREVIEW", true},
    {Section::layout, "SHOW_PROGRESSION_RECOMMENDATION", true, true},
    {Section::layout, "AUTO_FILL_RECOMMENDATIONS", true, true},
    {Section::layout, "SHOW_EXERCISE_THUMBNAILS", true},
    {Section::layout, "SHOW_NOT_CURRENT_EXERCISE_DISCLAIMER", true},
    {Section::layout, "ALLOW_LANDSCAPE_PLAYER", true},
    {Section::layout, "DATA_SAVE_MODE", false},
    // The form recording and the distance sensor, each off on a fresh install.
    {Section::devices, "RECORD_FORM", false},
    {Section::devices, "USE_DISTANCE_SENSOR", false},
};

class WorkoutSettingsTest : public PlayerTest {
protected:
    WorkoutSettingsPageViewModel &page()
    {
        if (!m_page) {
            waitFor(settings.loadPreferences());
            m_page = std::make_unique<WorkoutSettingsPageViewModel>(WorkoutSettingsPageViewModel::Services{
                .settings = &settings,
                .workoutPlayer = [this] { return player.get(); },
                .setSpeechVolume = [this](double volume) { spoken.push_back(volume); },
                .close = [this] { ++closes; },
            });
        }
        return *m_page;
    }

    WorkoutSettingsSwitchesModel &switches(Section section)
    {
        switch (section) {
        case Section::audio:
            return *page().audioSwitches();
        case Section::timers:
            return *page().timerSwitches();
        case Section::inputs:
            return *page().inputSwitches();
        case Section::devices:
            return *page().deviceSwitches();
        case Section::layout:
            break;
        }
        return *page().layoutSwitches();
    }

    int rowOf(const SwitchCase &c)
    {
        WorkoutSettingsSwitchesModel &model = switches(c.section);
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row), WorkoutSettingsSwitchesModel::KeyRole).toString() == c.key)
                return row;
        }
        ADD_FAILURE() << c.key << " is not in its section";
        return -1;
    }

    bool shown(const SwitchCase &c)
    {
        WorkoutSettingsSwitchesModel &model = switches(c.section);
        return model.data(model.index(rowOf(c)), WorkoutSettingsSwitchesModel::CheckedRole).toBool();
    }

    /// How often each exercise player asked its views to refresh since the player was made.
    std::vector<int> refreshes;
    void countRefreshes()
    {
        refreshes.assign(player->exercisePlayers().size(), 0);
        for (size_t i = 0; i < refreshes.size(); ++i)
            QObject::connect(&base(static_cast<int>(i)).playerState(), &PlayerState::stateChanged,
                             [this, i](bool) { ++refreshes[i]; });
    }

    std::vector<double> spoken;
    int closes = 0;

private:
    std::unique_ptr<WorkoutSettingsPageViewModel> m_page;
};

class WorkoutSettingsSwitchTest : public WorkoutSettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(WorkoutSettingsSwitchTest, ShowsItsStoredPreferenceAndWritesAChangeAtOnce)
{
    const SwitchCase &c = GetParam();
    EXPECT_EQ(shown(c), c.freshValue);

    switches(c.section).setChecked(rowOf(c), !c.freshValue);
    EXPECT_EQ(preferences.values.at(c.key), PreferenceValue(!c.freshValue));
    EXPECT_EQ(shown(c), !c.freshValue);

    switches(c.section).setChecked(rowOf(c), c.freshValue);
    EXPECT_EQ(preferences.values.at(c.key), PreferenceValue(c.freshValue));
    EXPECT_EQ(shown(c), c.freshValue);
}

TEST_P(WorkoutSettingsSwitchTest, RefreshesEveryExerciseOfTheRunningWorkoutOnlyForTheRecommendations)
{
    const SwitchCase &c = GetParam();
    makePlayer(workoutOf({exerciseWithSets("A", 2), exerciseWithSets("B", 2)}));
    countRefreshes();
    switches(c.section).setChecked(rowOf(c), !c.freshValue);
    const int expected = c.refreshes ? 1 : 0;
    EXPECT_EQ(refreshes, (std::vector<int>{expected, expected}));
}

INSTANTIATE_TEST_SUITE_P(, WorkoutSettingsSwitchTest, ::testing::ValuesIn(kWorkoutSettingsSwitches));

TEST_F(WorkoutSettingsTest, EachSectionHoldsItsSwitchesInOrderAndEveryOneHasATitleAndHelp)
{
    std::map<Section, std::vector<QString>> expected;
    for (const SwitchCase &c : kWorkoutSettingsSwitches)
        expected[c.section].push_back(QString::fromLatin1(c.key));
    for (const auto &[section, keys] : expected) {
        WorkoutSettingsSwitchesModel &model = switches(section);
        std::vector<QString> actual;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            actual.push_back(model.data(index, WorkoutSettingsSwitchesModel::KeyRole).toString());
            EXPECT_FALSE(model.data(index, WorkoutSettingsSwitchesModel::TitleRole).toString().isEmpty());
            EXPECT_FALSE(model.data(index, WorkoutSettingsSwitchesModel::HelpTitleRole).toString().isEmpty());
            EXPECT_FALSE(model.data(index, WorkoutSettingsSwitchesModel::HelpTextRole).toString().isEmpty());
        }
        EXPECT_EQ(actual, keys);
    }
    // Two switches say more under their title.
    EXPECT_EQ(page().audioSwitches()->data(page().audioSwitches()->index(1), WorkoutSettingsSwitchesModel::SubtitleRole),
              QVariant(QStringLiteral("\"Up\", \"Down\", \"Hold\" etc.")));
    EXPECT_EQ(page().layoutSwitches()->data(page().layoutSwitches()->index(6), WorkoutSettingsSwitchesModel::SubtitleRole),
              QVariant(QStringLiteral("Hides videos and images on mobile data")));
}

TEST_F(WorkoutSettingsTest, WithoutARunningWorkoutTheRecommendationSwitchesOnlyStore)
{
    const SwitchCase autoFill{Section::layout, "AUTO_FILL_RECOMMENDATIONS", true, true};
    switches(Section::layout).setChecked(rowOf(autoFill), false);
    EXPECT_EQ(preferences.values.at("AUTO_FILL_RECOMMENDATIONS"), PreferenceValue(false));
}

TEST_F(WorkoutSettingsTest, TheNextExercisePreviewSwitchTellsTheWorkoutControls)
{
    QSignalSpy told(&settings, &AppSettings::playerSettingsChanged);
    const SwitchCase preview{Section::layout, "SHOW_NEXT_EXERCISE_PREVIEW", true};
    switches(Section::layout).setChecked(rowOf(preview), false);
    EXPECT_EQ(told.count(), 1);
}

TEST_F(WorkoutSettingsTest, TheVolumeIsStoredAndSpokenWhileDraggedWithinZeroToOne)
{
    EXPECT_DOUBLE_EQ(page().volume(), 1.0);
    QSignalSpy changed(&page(), &WorkoutSettingsPageViewModel::volumeChanged);
    page().setVolume(0.0);
    EXPECT_EQ(preferences.values.at("PLAYER_VOLUME"), PreferenceValue(0.0));
    EXPECT_DOUBLE_EQ(settings.playerVolume(), 0.0);
    page().setVolume(0.35);
    page().setVolume(1.7);
    EXPECT_EQ(preferences.values.at("PLAYER_VOLUME"), PreferenceValue(1.0));
    EXPECT_EQ(spoken, (std::vector<double>{0.0, 0.35, 1.0}));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(WorkoutSettingsTest, TheWeightUnitIsKilogramsUnlessPoundsAreChosen)
{
    EXPECT_EQ(page().weightUnits(), (QStringList{"kg", "lb"}));
    EXPECT_EQ(page().weightUnitIndex(), 0);
    QSignalSpy changed(&page(), &WorkoutSettingsPageViewModel::weightUnitChanged);
    page().setWeightUnitIndex(1);
    EXPECT_EQ(preferences.values.at("USE_LBS"), PreferenceValue(true));
    EXPECT_EQ(page().weightUnitIndex(), 1);
    page().setWeightUnitIndex(0);
    EXPECT_EQ(preferences.values.at("USE_LBS"), PreferenceValue(false));
    EXPECT_EQ(page().weightUnitIndex(), 0);
    EXPECT_EQ(changed.count(), 2);
    page().close();
    EXPECT_EQ(closes, 1);
}

TEST(WorkoutSettingsButtonTest, TellsItsOwnerOnceThePageIsLeftEvenWhenNothingChanged)
{
    QPromise<void> left;
    int opened = 0;
    WorkoutSettingsButtonViewModel button([&] {
        ++opened;
        left.start();
        return left.future();
    });
    QSignalSpy closed(&button, &WorkoutSettingsButtonViewModel::closed);
    button.open();
    drainEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed.count(), 0);
    left.finish();
    drainEvents();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
