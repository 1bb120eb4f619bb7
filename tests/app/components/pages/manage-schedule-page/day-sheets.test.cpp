#include "components/pages/manage-schedule-page/missed-workout-behavior-dialog.view-model.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/pages/manage-schedule-page/skip-to-day-explanation.h"
#include "components/pages/manage-schedule-page/workout-list-content.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "components/content-cards/schedule-records.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A coach's schedule of one phase, not started: a done workout, a day marked done, a missed day, a rest
/// day and a planned day.
Json daySheetsSchedule(Json extra = Json::object())
{
    Json schedule = {{"id", "s1"},
                     {"title", "Coach Plan"},
                     {"uid", "alice"},
                     {"templatePhases",
                      {phase("a", {day("r1", {{"workoutId", "w1"}}), day("r2", {{"workoutId", "reset"}}),
                                   day("r3", {{"workoutId", "missed"}}), day(std::nullopt), day("r5")})}}};
    schedule.update(extra);
    return schedule;
}

/// The preview over a program page state of the fakes; the embedded pages are recorded, not made.
class DayPreviewTest : public ::testing::Test {
protected:
    std::unique_ptr<ProgramPageState> page(const Json &schedule = daySheetsSchedule())
    {
        return fakes.page(schedule, {.isProvisional = true});
    }

    std::unique_ptr<SelectedRoutinePreviewViewModel> preview(ProgramPageState &state, int64_t dayIndex,
                                                             bool showCompleted = true)
    {
        const auto &days = (*state.displayedPhases())[0].schedule;
        state.selectDay({.dayIndex = dayIndex, .phaseIndex = 0}, days[static_cast<size_t>(dayIndex)].routineId);
        SelectedRoutinePreviewViewModel::Services s;
        s.makeRoutinePage = [this](RoutinePageViewModel::Inputs inputs, std::function<void()> closeSheet, QObject *) {
            routineInputs = std::move(inputs);
            this->closeSheet = std::move(closeSheet);
            return static_cast<RoutinePageViewModel *>(nullptr);
        };
        s.makeWorkoutLog = [this](WorkoutLogRouteOptions inputs, std::function<void()>, QObject *) {
            logInputs = std::move(inputs);
            return static_cast<WorkoutLogViewModel *>(nullptr);
        };
        s.getRoutine = [this](const std::string &id) {
            const auto found = fakes.routines.find(id);
            return QtFuture::makeReadyFuture(found == fakes.routines.end() ? RoutinePtr() : found->second);
        };
        s.openRoutineEditor = [this](const RoutinePtr &routine) {
            editorOpenedFor.push_back(routine->id);
            return QtFuture::makeReadyFuture(editorAnswer);
        };
        s.showSnackbar = [this](const QString &message) { snackbars.append(message); };
        auto model = std::make_unique<SelectedRoutinePreviewViewModel>(std::move(s), state, showCompleted);
        QObject::connect(model.get(), &SelectedRoutinePreviewViewModel::closeRequested, [this] { ++closes; });
        return model;
    }

    std::optional<std::string> routineOfDay(ProgramPageState &state, size_t index) const
    {
        return (*state.displayedPhases())[0].schedule[index].routineId;
    }

    ProgramPageFakes fakes;
    std::optional<RoutinePageViewModel::Inputs> routineInputs;
    std::optional<WorkoutLogRouteOptions> logInputs;
    std::function<void()> closeSheet;
    std::vector<std::string> editorOpenedFor;
    RoutinePtr editorAnswer;
    QStringList snackbars;
    int closes = 0;
};

struct DayPreviewFormCase {
    int64_t day;
    bool showCompleted;
    SelectedRoutinePreviewViewModel::Form form;
};
class DayPreviewForm : public DayPreviewTest, public ::testing::WithParamInterface<DayPreviewFormCase> {};

TEST_P(DayPreviewForm, ShowsTheLogOfADoneDayTheRoutineOfAPlannedOneOrTheRestDay)
{
    auto state = page();
    EXPECT_EQ(preview(*state, GetParam().day, GetParam().showCompleted)->form(), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(, DayPreviewForm,
                         ::testing::Values(DayPreviewFormCase{0, true, SelectedRoutinePreviewViewModel::WorkoutLog},
                                           DayPreviewFormCase{0, false, SelectedRoutinePreviewViewModel::Routine},
                                           // Marked done by the toggle, or missed: never a log.
                                           DayPreviewFormCase{1, true, SelectedRoutinePreviewViewModel::Routine},
                                           DayPreviewFormCase{2, true, SelectedRoutinePreviewViewModel::Routine},
                                           DayPreviewFormCase{3, true, SelectedRoutinePreviewViewModel::RestDay},
                                           DayPreviewFormCase{4, true, SelectedRoutinePreviewViewModel::Routine}));

TEST_F(DayPreviewTest, ADayThatIsNotThereIsNotFound)
{
    auto state = page();
    state->selectDay({.dayIndex = 9, .phaseIndex = 0}, std::string("r9"));
    SelectedRoutinePreviewViewModel model({}, *state, true);
    EXPECT_EQ(model.form(), SelectedRoutinePreviewViewModel::DayNotFound);
    EXPECT_EQ(model.dayNotFoundText(), "Day not found");
}

TEST_F(DayPreviewTest, TheRoutinePageWorksOnThePagesStateAndClearsTheDay)
{
    auto state = page();
    auto model = preview(*state, 4);
    ASSERT_TRUE(routineInputs);
    EXPECT_EQ(routineInputs->programPageState, state.get()) << "the program page's state is handed over";
    EXPECT_EQ(routineInputs->routineId, "r5");
    EXPECT_TRUE(routineInputs->isCompact);
    EXPECT_TRUE(routineInputs->isPreview) << "a provisional program is previewed";
    ASSERT_TRUE(routineInputs->selectedScheduleEntry);
    EXPECT_EQ(routineInputs->selectedScheduleEntry->routineId, "r5");

    closeSheet();
    EXPECT_EQ(closes, 1) << "the compact page's own close closes the sheet";
    routineInputs->onClear();
    EXPECT_EQ(routineOfDay(*state, 4), std::nullopt);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(state->hasChanges());
}

TEST_F(DayPreviewTest, TheLogOfADoneDayRemovesOrTogglesTheDayAndCloses)
{
    auto state = page();
    auto model = preview(*state, 0);
    ASSERT_TRUE(logInputs);
    EXPECT_EQ(logInputs->workoutThreadId, "w1");
    EXPECT_EQ(logInputs->isCompleted, true);
    logInputs->onMarkCompleted();
    EXPECT_EQ(closes, 1);
    EXPECT_NE((*state->displayedPhases())[0].schedule[0].workoutId, "w1") << "the toggle changed the day";
    logInputs->onRemoveDay();
    EXPECT_EQ(routineOfDay(*state, 0), std::nullopt);
    EXPECT_EQ(closes, 2);
}

TEST_F(DayPreviewTest, EditingAMissingRoutineSaysSoAndChangesNothing)
{
    auto state = page();
    auto model = preview(*state, 4);
    const auto edited = model->edit();
    drainEvents();
    EXPECT_EQ(edited.result(), nullptr);
    EXPECT_EQ(snackbars, QStringList{"Routine not found"});
    EXPECT_TRUE(editorOpenedFor.empty());
    EXPECT_EQ(routineOfDay(*state, 4), "r5");
    EXPECT_FALSE(state->hasChanges());
}

TEST_F(DayPreviewTest, AnEditedRoutineGoesOnTheDayAndAClosedEditorChangesNothing)
{
    fakes.addRoutine("r5", "Legs");
    auto state = page();
    auto model = preview(*state, 4);
    (void)model->edit();
    drainEvents();
    EXPECT_EQ(editorOpenedFor, std::vector<std::string>{"r5"});
    EXPECT_EQ(routineOfDay(*state, 4), "r5");
    EXPECT_FALSE(state->hasChanges());

    fakes.addRoutine("r5-copy", "Legs, edited");
    editorAnswer = fakes.routines["r5-copy"];
    const auto edited = model->edit();
    drainEvents();
    EXPECT_EQ(edited.result(), editorAnswer);
    EXPECT_EQ(routineOfDay(*state, 4), "r5-copy");
    EXPECT_EQ(state->selectedRoutineId(), "r5") << "the sheet keeps the routine it was opened for";
}

TEST_F(DayPreviewTest, OnlyACoachsScheduleOffersARoutineForARestDay)
{
    auto coach = page();
    EXPECT_TRUE(preview(*coach, 3)->showScheduleRoutine());
    auto personal = page(daySheetsSchedule({{"id", Schedule::kPersonalProgramId}}));
    EXPECT_FALSE(preview(*personal, 3)->showScheduleRoutine());
    auto adjustable = page(daySheetsSchedule({{"isAdjustable", true}}));
    EXPECT_FALSE(preview(*adjustable, 3)->showScheduleRoutine());
}

TEST_F(DayPreviewTest, APickedRoutineGoesOnTheRestDayAndClosesTheSheet)
{
    auto state = page();
    auto model = preview(*state, 3);
    model->scheduleRoutine();
    drainEvents();
    EXPECT_EQ(fakes.ui.pickerTitles.size(), 1u);
    EXPECT_EQ(closes, 0) << "a cancelled picker leaves the sheet open";
    EXPECT_EQ(routineOfDay(*state, 3), std::nullopt);

    fakes.ui.picked = std::vector<std::string>{"r7"};
    model->scheduleRoutine();
    drainEvents();
    EXPECT_EQ(routineOfDay(*state, 3), "r7");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ScheduleDayRecord((*state->displayedPhases())[0].schedule[3]).routineId(), "r7")
        << "the grid behind the sheet now shows a planned workout";
}

/// A finished workout thread of the given times (epoch milliseconds; absent when not given).
WorkoutThread daySheetsThread(const std::string &id, std::optional<int64_t> startedAt, std::optional<int64_t> finishedAt)
{
    Json workout = {{"id", "wk-" + id}, {"name", "Upper Body"}};
    if (startedAt)
        workout["startedAt"] = *startedAt;
    if (finishedAt)
        workout["finishedAt"] = *finishedAt;
    WorkoutThread thread;
    thread.id = id;
    thread.workout = Workout::fromJson(workout);
    return thread;
}

struct DurationCase {
    std::optional<int64_t> startedAt;
    std::optional<int64_t> finishedAt;
    const char *duration;
};
class CompletedWorkoutDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(CompletedWorkoutDuration, CountsTotalHoursAndNeedsBothTimes)
{
    const auto texts = completedWorkoutCardTexts(daySheetsThread("t1", GetParam().startedAt, GetParam().finishedAt));
    EXPECT_EQ(texts.durationText, GetParam().duration);
    EXPECT_EQ(texts.name, "Upper Body");
}

constexpr int64_t kDaySheetsStart = 1717581600000; // 2024-06-05 10:00 UTC
INSTANTIATE_TEST_SUITE_P(
    , CompletedWorkoutDuration,
    ::testing::Values(DurationCase{kDaySheetsStart, kDaySheetsStart + (45 * 60 + 10) * 1000, "00:45:10"},
                      // Past a day the hours count on instead of wrapping to 01:03:00.
                      DurationCase{kDaySheetsStart, kDaySheetsStart + (25 * 3600 + 3 * 60) * 1000, "25:03:00"},
                      // Without a start there is no duration, not one since 1970.
                      DurationCase{std::nullopt, kDaySheetsStart, ""}, DurationCase{kDaySheetsStart, std::nullopt, ""}));

TEST(CompletedWorkoutCard, ShowsTheFinishingTimeInLocalTime)
{
    const auto texts = completedWorkoutCardTexts(daySheetsThread("t1", kDaySheetsStart, kDaySheetsStart + 60000));
    EXPECT_EQ(texts.finishedText,
              QDateTime::fromMSecsSinceEpoch(kDaySheetsStart + 60000).toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    WorkoutThread empty;
    empty.id = "none";
    EXPECT_TRUE(completedWorkoutCardTexts(empty).name.isEmpty());
}

struct ListCase {
    std::vector<std::optional<std::string>> planned; // routine ids; none for a rest day
    int finished;
    bool restBlock;
    QStringList order; // "done" for a finished workout, else the planned routine
};
class WorkoutListOrder : public ::testing::TestWithParam<ListCase> {};

TEST_P(WorkoutListOrder, FinishedWorkoutsComeFirstAndRestDaysGetTheRestBlockOnly)
{
    WorkoutListContentViewModel::Inputs inputs;
    for (size_t i = 0; i < GetParam().planned.size(); ++i)
        inputs.plannedDays.push_back(ScheduleEntry::fromJson(day(GetParam().planned[i], {{"dayIndex", i}})));
    for (int i = 0; i < GetParam().finished; ++i)
        inputs.finishedWorkouts.push_back(daySheetsThread("t" + std::to_string(i), kDaySheetsStart, kDaySheetsStart + 1000));
    WorkoutListContentViewModel model(std::move(inputs), {});
    EXPECT_EQ(model.showRestBlock(), GetParam().restBlock);
    QStringList order;
    for (const QVariant &card : model.completedWorkouts())
        order.append(card.toMap().contains("threadId") ? "done" : "?");
    for (const QVariant &card : model.routineDays())
        order.append(card.toMap().value("routineId").toString());
    EXPECT_EQ(order, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(, WorkoutListOrder,
                         ::testing::Values(ListCase{{}, 0, true, {}},
                                           ListCase{{std::nullopt}, 1, true, {"done"}},
                                           ListCase{{std::string("r1")}, 1, false, {"done", "r1"}},
                                           ListCase{{std::nullopt, std::string("r2")}, 0, false, {"r2"}},
                                           ListCase{{}, 2, true, {"done", "done"}}));

TEST(WorkoutListContent, NamesTheDateTodayAndOpensAFinishedWorkout)
{
    WorkoutListContentViewModel::Inputs inputs;
    inputs.finishedWorkouts = {daySheetsThread("t1", kDaySheetsStart, kDaySheetsStart + 1000)};
    inputs.plannedDays = {ScheduleEntry::fromJson(day("r1", {{"dayIndex", 2}, {"dayId", "d2"}}))};
    inputs.date = QDate(2024, 6, 5);
    inputs.today = QDate(2024, 6, 5);
    inputs.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    std::vector<std::string> opened;
    WorkoutListContentViewModel model(std::move(inputs), [&](const WorkoutThread &thread) { opened.push_back(thread.id); });
    EXPECT_EQ(model.dateText(), "Jun 5, 2024");
    EXPECT_TRUE(model.isToday());
    EXPECT_EQ(model.completedWorkouts()[0].toMap().value("key").toString(), "t1");
    model.openWorkout("nope");
    model.openWorkout("t1");
    EXPECT_EQ(opened, std::vector<std::string>{"t1"});
}

struct BehaviorCase {
    QVariant initial;
    int marked;
    bool canSave;
};
class MissedWorkoutBehaviorChoice : public ::testing::TestWithParam<BehaviorCase> {};

TEST_P(MissedWorkoutBehaviorChoice, MarksTheStoredChoiceAndNothingForTheWeekdayRescheduling)
{
    MissedWorkoutBehaviorDialogViewModel model;
    model.setInitialBehavior(GetParam().initial);
    EXPECT_EQ(model.selectedBehavior(), GetParam().marked);
    EXPECT_EQ(model.canSave(), GetParam().canSave);
    model.select(2);
    EXPECT_EQ(model.selectedBehavior(), GetParam().marked) << "2 is not offered here";
    model.select(1);
    EXPECT_EQ(model.selectedBehavior(), 1);
    EXPECT_TRUE(model.canSave());
}

INSTANTIATE_TEST_SUITE_P(, MissedWorkoutBehaviorChoice,
                         ::testing::Values(BehaviorCase{QVariant(), 0, true}, BehaviorCase{QVariant(0), 0, true},
                                           BehaviorCase{QVariant(1), 1, true}, BehaviorCase{QVariant(2), -1, false}));

TEST(MissedWorkoutBehaviorTexts, OffersTheTwoChoicesWithTheirTexts)
{
    MissedWorkoutBehaviorDialogViewModel model;
    const QVariantList choices = model.choices();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0].toMap().value("title").toString(), "Automatic Rescheduling");
    EXPECT_EQ(choices[1].toMap().value("title").toString(), "No Rescheduling");
    EXPECT_TRUE(choices[1].toMap().value("subtitle").toString().startsWith("Missed workouts will not be rescheduled."));
}

TEST(SkipToDayExplanation, AnswersSelectDayCancelOrNothing)
{
    DialogStack stack;
    CommonDialogs dialogs(stack, Texts::instance(), DialogRoutes{});
    const auto answerBy = [&](const std::optional<QString> &label) {
        auto answer = showSkipToDayDialogExplanation(dialogs);
        const QModelIndex top = stack.index(stack.count() - 1);
        EXPECT_EQ(stack.data(top, DialogStack::TitleRole).toString(), "Skip forward in your program");
        const int id = stack.data(top, DialogStack::DialogIdRole).toInt();
        if (!label) {
            stack.dismiss(id);
        } else {
            for (const QVariant &button : stack.data(top, DialogStack::ButtonsRole).toList())
                if (button.value<DialogButton>().text == *label)
                    stack.close(id, button.value<DialogButton>().result);
        }
        drainEvents();
        return answer.result();
    };
    EXPECT_EQ(answerBy(QStringLiteral("Select day")), true);
    EXPECT_EQ(answerBy(QStringLiteral("Cancel")), false);
    EXPECT_EQ(answerBy(std::nullopt), std::nullopt);
}

} // namespace
