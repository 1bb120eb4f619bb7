#include "components/pages/routine-page/adjustment-options/routine-adjustment-options.view-model.h"
#include "components/pages/routine-page/adjustment-options/routine-adjustments.h"
#include "components/selection-views/equipment-preset-selection.view-model.h"

#include "app/blocs/routine-page-fakes.h"
#include "support/english-record-texts.h"
#include "support/future-results.h"
#include "support/quiet-routine-page-services.h"
#include "support/schedule-fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::FakePageUi;

namespace {

Json adjustmentAnswers(const char *json)
{
    return Json::parse(json);
}

// A duration chosen in the answers counts only with general training among the goals.
constexpr const char *kAdjustmentConditioning = R"("priorities": {"goals": ["Build Muscle"]})";

struct AdjustedDurationCase {
    const char *name;
    std::string questionnaire;
    std::optional<int64_t> calculatedSeconds;
    int64_t minutes;
    int choice;
};

class AdjustedDuration : public ::testing::TestWithParam<AdjustedDurationCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(AdjustedDuration, LabelMinutesAndTheDialogsFirstChoice)
{
    const AdjustedDurationCase &c = GetParam();
    Routine routine = Routine::empty();
    routine.calculatedDuration = c.calculatedSeconds;
    const Json questionnaire = Json::parse(c.questionnaire);
    EXPECT_EQ(adjustedDurationMinutes(questionnaire, &routine), c.minutes);
    EXPECT_EQ(durationChoiceIndex(questionnaire), c.choice);
}

INSTANTIATE_TEST_SUITE_P(
    , AdjustedDuration,
    ::testing::Values(
        AdjustedDurationCase{"fixedSixty", std::string("{") + kAdjustmentConditioning + R"(, "schedule": {"specifyDuration": 0, "duration": 2}})", 2759, 60, 3},
        // The dialog still preselects the fixed duration the answers hold, while the chip shows the routine's.
        AdjustedDurationCase{"specifyAbsent", std::string("{") + kAdjustmentConditioning + R"(, "schedule": {"duration": 2}})", 2759, 45, 3},
        AdjustedDurationCase{"recommended", std::string("{") + kAdjustmentConditioning + R"(, "schedule": {"specifyDuration": 1, "duration": 4}})", 1800, 30, 0},
        AdjustedDurationCase{"nothingAtAll", "{}", std::nullopt, 0, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoutineAdjustments, ChoosingADurationWritesOnlyIntoAScheduleMap)
{
    Json withSchedule = adjustmentAnswers(R"({"schedule": {"specifyDuration": 0, "duration": 3}})");
    chooseDuration(withSchedule, 0);
    EXPECT_EQ(withSchedule["schedule"], adjustmentAnswers(R"({"specifyDuration": 1, "duration": 3})")) << "the old step stays";
    chooseDuration(withSchedule, 5);
    EXPECT_EQ(withSchedule["schedule"], adjustmentAnswers(R"({"specifyDuration": 0, "duration": 4})"));
    EXPECT_EQ(durationChoiceMinutes(5), 90);

    Json without = adjustmentAnswers(R"({"goals": {}})");
    chooseDuration(without, 3);
    EXPECT_EQ(without, adjustmentAnswers(R"({"goals": {}})"));
}

TEST(RoutineAdjustments, TheDaysAnswersReplaceWholeEntries)
{
    SequentialSchedule program;
    program.questionnaire = adjustmentAnswers(R"({"schedule": {"duration": 1, "specifyDuration": 0}, "equipment": {"selectedPreset": "Gym"}})");
    ScheduleEntry day;
    day.adjustedQuestionnaireMin = adjustmentAnswers(R"({"schedule": {"duration": 4}})");
    const Json working = workingQuestionnaire(&program, day);
    EXPECT_EQ(working["schedule"], adjustmentAnswers(R"({"duration": 4})")) << "nested maps are not merged";
    EXPECT_EQ(working["equipment"]["selectedPreset"], "Gym");
    EXPECT_EQ(program.questionnaire->at("schedule").at("duration"), 1) << "the program's answers stay as they were";
    EXPECT_EQ(workingQuestionnaire(nullptr, std::nullopt), Json::object());
}

TEST(RoutineAdjustments, EquipmentPresetAndResetRules)
{
    EXPECT_EQ(selectedEquipmentPresetName(adjustmentAnswers(
                  R"({"equipment": {"selectedPreset": "Home", "presets": [{"name": "Gym"}, {"name": "Home", "equipments": []}]}})")),
              "Home");
    EXPECT_EQ(selectedEquipmentPresetName(adjustmentAnswers(R"({"equipment": {"selectedPreset": "Park", "presets": [{"name": "Gym"}]}})")),
              std::nullopt);

    ScheduleEntry day;
    EXPECT_FALSE(canResetAdjustments(day));
    day.previousRoutineId = "A";
    EXPECT_TRUE(canResetAdjustments(day));
    day.workoutId = "w1";
    EXPECT_FALSE(canResetAdjustments(day)) << "a finished day keeps its adjusted routine";
    EXPECT_FALSE(canResetAdjustments(std::nullopt));
}

class RoutineAdjustmentOptionsTest : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
    FakePageUi ui;
    std::vector<ScheduleAdjustment> adjustments;
    SchedulePtr program;
    RoutinePtr routine;
    std::vector<SchedulePtr> settingsOpened;
    std::unique_ptr<RoutinePageState> state;
    std::unique_ptr<RoutineAdjustmentOptionsViewModel> options;

    RoutineAdjustmentOptionsTest() { texts.fakes.user = "me"; }

    void open(const std::string &creatorUid = "me")
    {
        program = std::make_shared<SequentialSchedule>(test::startedSchedule({test::phaseOf("AB")}, 0));
        program->id = "s1";
        program->questionnaire = Json::parse(std::string("{") + kAdjustmentConditioning + R"(,
            "schedule": {"specifyDuration": 1, "duration": 2},
            "equipment": {"selectedPreset": "Gym", "equipment": ["barbell"],
                          "presets": [{"name": "Gym", "equipments": ["barbell"]}, {"name": "Home", "equipments": ["dumbbell"]}]}})");
        program->init();
        ScheduleEntry &day = (*program->workingPhases())[0].schedule[1];
        day.dayIndex = 1;
        day.phaseIndex = 0;
        routine = std::make_shared<Routine>(Routine::empty());
        routine->id = "B";
        routine->isSkeleton = false;
        routine->programId = "p1";
        routine->creatorUid = creatorUid;
        routine->calculatedDuration = 2700;
        routine->storedExercises = ExerciseRoutineList{};
        routine->exerciseStatusGroupId = "g";
        if (creatorUid != "me") {
            // A routine not loaded with its exercises that another user keeps private.
            routine->storedExercises.reset();
            routine->availability = "private";
        }

        RoutinePageState::Services s;
        s.ui = &ui;
        test::setQuietRoutinePageServices(s);
        s.getRoutine = [this](const std::string &, bool, bool) { return QtFuture::makeReadyFuture(routine); };
        s.getScheduleStatus = [this](const std::string &) { return QtFuture::makeReadyFuture(program); };
        s.reportCaughtException = [](const std::string &, const std::string &, bool) {};
        s.nowMs = [] { return int64_t(0); };
        s.adjustSchedule = [this](ScheduleAdjustment adjustment) {
            adjustments.push_back(adjustment);
            return QtFuture::makeReadyFuture(Json::object());
        };
        RoutinePageState::Options o;
        o.routine = routine;
        o.scheduleId = "s1";
        o.selectedScheduleEntry = day;
        state = std::make_unique<RoutinePageState>(std::move(s), std::move(o));
        drainEvents();
        options = std::make_unique<RoutineAdjustmentOptionsViewModel>(
            *state, &ui, [this](const SchedulePtr &shown) { settingsOpened.push_back(shown); });
    }
};

TEST_F(RoutineAdjustmentOptionsTest, DoneSendsTheDialogsCopyForThisDayOnly)
{
    open();
    EXPECT_EQ(options->durationLabel(), "45 min") << "the recommended duration shows the routine's own";
    EXPECT_EQ(options->equipmentLabel(), "Gym");
    options->openDurationDialog();
    ASSERT_TRUE(options->durationDialogOpen());
    EXPECT_EQ(options->durationChoice(), 0);
    EXPECT_EQ(options->durationChoices().size(), 8);
    EXPECT_EQ(options->durationChoices().at(3), "~60 min.");
    options->chooseDuration(3);
    EXPECT_EQ(options->durationLabel(), "45 min") << "nothing changes before Done";
    options->done();
    EXPECT_FALSE(options->durationDialogOpen());
    EXPECT_EQ(options->durationLabel(), "60 min") << "the chip shows the choice at once";
    drainEvents();

    ASSERT_EQ(adjustments.size(), 1u);
    const ScheduleAdjustment &sent = adjustments[0];
    EXPECT_TRUE(sent.modifyCurrentWorkoutOnly);
    EXPECT_EQ(sent.adjustedDayIndex, 1);
    EXPECT_EQ(sent.adjustedPhaseIndex, 0);
    ASSERT_TRUE(sent.questionnaire);
    EXPECT_EQ(sent.questionnaire->at("schedule"), Json::parse(R"({"specifyDuration": 0, "duration": 2})"));
    EXPECT_EQ(program->questionnaire->at("schedule").at("specifyDuration"), 1) << "the program's own answers stay";
    EXPECT_EQ(ui.spinners, std::vector<std::string>{"Adjusting..."});
}

TEST_F(RoutineAdjustmentOptionsTest, CancelSendsNothingAndTheNextDialogStartsAfresh)
{
    open();
    options->openDurationDialog();
    options->chooseDuration(6);
    options->cancel();
    drainEvents();
    EXPECT_TRUE(adjustments.empty());
    EXPECT_EQ(options->durationLabel(), "45 min");
    options->openDurationDialog();
    EXPECT_EQ(options->durationChoice(), 0) << "the dropped copy left no trace";
}

TEST_F(RoutineAdjustmentOptionsTest, PickingAnEquipmentPresetSendsItsEquipment)
{
    open();
    options->openEquipmentDialog();
    ASSERT_TRUE(options->equipmentDialogOpen());
    ASSERT_NE(options->equipmentPresets(), nullptr);
    options->equipmentPresets()->select(1);
    options->done();
    drainEvents();
    EXPECT_EQ(options->equipmentLabel(), "Home");
    ASSERT_EQ(adjustments.size(), 1u);
    const Json &equipment = adjustments[0].questionnaire->at("equipment");
    EXPECT_EQ(equipment.at("selectedPreset"), "Home");
    EXPECT_EQ(equipment.at("equipment"), Json::parse(R"(["dumbbell"])"));
    EXPECT_EQ(program->questionnaire->at("equipment").at("selectedPreset"), "Gym");
}

TEST_F(RoutineAdjustmentOptionsTest, ARoutineTheUserMayNotOpenShowsChipsThatDoNotOpen)
{
    open("someone-else");
    ASSERT_FALSE(options->isEnabled());
    options->openDurationDialog();
    options->openEquipmentDialog();
    EXPECT_FALSE(options->durationDialogOpen());
    EXPECT_FALSE(options->equipmentDialogOpen());
    EXPECT_EQ(options->durationLabel(), "45 min");
}

TEST_F(RoutineAdjustmentOptionsTest, TheSettingsLinkClosesTheSheetAndOpensTheProgram)
{
    open();
    options->openDurationDialog();
    options->openProgramSettings();
    EXPECT_FALSE(options->durationDialogOpen());
    ASSERT_EQ(settingsOpened.size(), 1u);
    EXPECT_EQ(settingsOpened[0], program);
    EXPECT_TRUE(adjustments.empty());
}

} // namespace
