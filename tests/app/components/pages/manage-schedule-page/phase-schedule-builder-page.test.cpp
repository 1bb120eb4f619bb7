#include "components/pages/manage-schedule-page/phase-schedule-builder-page.view-model.h"

#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "components/pages/manage-schedule-page/dragged-routine-from-day.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <map>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// A builder page over routines "r1" to "r9" of one exercise each; the question before leaving is answered
/// as set, closings and writes are recorded.
class PhaseScheduleBuilderPageFixture : public testing::Test {
protected:
    PhaseScheduleBuilderPageViewModel &make(std::vector<std::string> days, std::optional<std::string> title = std::nullopt)
    {
        SchedulePhase phase;
        phase.title = std::move(title);
        for (const std::string &routine : days) {
            ScheduleEntry day;
            if (!routine.empty())
                day.routineId = routine;
            phase.schedule.push_back(day);
        }
        PhaseScheduleBuilderPageViewModel::Services s;
        s.builder.getRoutine = [](const std::string &id) {
            auto routine = std::make_shared<Routine>();
            routine->id = id;
            routine->setName("Routine " + id);
            BaseExerciseRoutine exercise;
            exercise.id = id + "-a";
            exercise.name = "A";
            routine->storedExercises = ExerciseRoutineList{ValuePtr<ExerciseRoutine>(exercise)};
            return QtFuture::makeReadyFuture(routine);
        };
        s.builder.editRoutine = [this](const std::shared_ptr<Routine> &routine) {
            written.push_back(routine->id);
            return QtFuture::makeReadyFuture(routine);
        };
        s.builder.newRoutine = [] {
            Routine routine;
            routine.id = "new-" + std::to_string(++counter());
            routine.storedExercises.emplace();
            return routine;
        };
        s.day.isShiftHeld = [this] { return shiftHeld; };
        s.askUnsavedChanges = [this] {
            ++asked;
            return QtFuture::makeReadyFuture(unsavedAnswer);
        };
        s.closePage = [this](std::optional<SchedulePhase> phase) { closes.push_back(phase); };
        page = std::make_unique<PhaseScheduleBuilderPageViewModel>(phase, std::nullopt, s);
        drainEvents();
        page->builder().setDayContext(&dayView);
        return *page;
    }

    static int &counter()
    {
        static int count = 0;
        return count;
    }
    std::string routineOf(int day) const { return page->builder().phase().schedule[static_cast<size_t>(day)].routineId.value_or(""); }

    bool shiftHeld = false;
    std::optional<bool> unsavedAnswer;
    int asked = 0;
    std::vector<std::optional<SchedulePhase>> closes;
    std::vector<std::string> written;
    QObject dayView;
    std::unique_ptr<PhaseScheduleBuilderPageViewModel> page;
};

struct BottomBarCase {
    const char *tag;
    size_t days;
    int rows;
    const char *summary;
    bool remove;
    bool copy;
    /// Days after "Remove Week" and after "Copy Last Week", when offered.
    size_t afterRemove;
    size_t afterCopy;
};

class PhaseScheduleBuilderBottomBar : public PhaseScheduleBuilderPageFixture,
                                      public testing::WithParamInterface<BottomBarCase> {};

TEST_P(PhaseScheduleBuilderBottomBar, OffersWhatThePhaseAllows)
{
    const auto &c = GetParam();
    auto &p = make(std::vector<std::string>(c.days));
    EXPECT_EQ(p.rowCount(), c.rows);
    EXPECT_EQ(p.summaryText().toStdString(), c.summary);
    EXPECT_EQ(p.showsRemoveWeek(), c.remove);
    EXPECT_EQ(p.showsCopyWeek(), c.copy);
    if (c.rows > 0) {
        const QVariantList last = p.data(p.index(c.rows - 1), PhaseScheduleBuilderPageViewModel::DaysRole).toList();
        ASSERT_EQ(last.size(), 7);
        EXPECT_EQ(last[6].toInt(), c.days % 7 == 0 ? static_cast<int>(c.days) - 1 : -1) << "columns past the end are empty";
    }
    p.removeLastWeek();
    EXPECT_EQ(p.builder().phase().schedule.size(), c.afterRemove);
    p.copyLastWeek();
    EXPECT_EQ(p.builder().phase().schedule.size(), c.afterCopy);
    EXPECT_EQ(p.rowCount(), p.builder().totalWeeks());
}

INSTANTIATE_TEST_SUITE_P(
    , PhaseScheduleBuilderBottomBar,
    testing::Values(BottomBarCase{"Week", 7, 1, "1 week (7 days)", false, true, 7, 14},
                    BottomBarCase{"WeekAndDay", 8, 2, "2 weeks (8 days)", true, true, 1, 1},
                    BottomBarCase{"ThreeDays", 3, 1, "1 week (3 days)", false, false, 3, 3},
                    BottomBarCase{"Empty", 0, 0, "0 weeks (0 days)", false, false, 0, 0}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(PhaseScheduleBuilderPageFixture, CountsTheRoutinesMadeHere)
{
    auto &p = make(std::vector<std::string>(7));
    EXPECT_EQ(p.newRoutinesText(), "");
    const DraggedExercise exercise{DragListExercise{ValuePtr<ExerciseRoutine>(BaseExerciseRoutine()), {}}, nullptr, {}, {}};
    p.builder().addExerciseToDay(0, exercise);
    EXPECT_EQ(p.newRoutinesText().toStdString(), "· 1 new routine");
    p.builder().addExerciseToDay(1, exercise);
    EXPECT_EQ(p.newRoutinesText().toStdString(), "· 2 new routines");
}

TEST_F(PhaseScheduleBuilderPageFixture, ShiftTurnsTheSwitchOnUntilReleased)
{
    auto &p = make({"r1"});
    p.setShiftHeld(true);
    EXPECT_TRUE(p.modifySwitchOn());
    p.setModifyRoutinesIndividually(true);
    EXPECT_FALSE(p.builder().modifyRoutinesIndividually()) << "the switch is disabled while Shift is held";
    p.setShiftHeld(false);
    EXPECT_FALSE(p.modifySwitchOn()) << "releasing Shift restores the stored setting";
    p.setModifyRoutinesIndividually(true);
    EXPECT_TRUE(p.modifySwitchOn());
}

struct BuilderLeaveCase {
    const char *tag;
    std::optional<bool> answer;
    size_t closes;
    bool withPhase;
};

class PhaseScheduleBuilderLeave : public PhaseScheduleBuilderPageFixture, public testing::WithParamInterface<BuilderLeaveCase> {};

TEST_P(PhaseScheduleBuilderLeave, AsksAtEveryBackAttempt)
{
    auto &p = make({"r1", ""}, std::nullopt);
    EXPECT_EQ(p.title(), "Phase Schedule Builder");
    p.builder().moveRoutineToDay(0, 1);
    unsavedAnswer = GetParam().answer;
    p.back();
    drainEvents();
    EXPECT_EQ(asked, 1) << "asked even without changes, and with them";
    ASSERT_EQ(closes.size(), GetParam().closes);
    if (!closes.empty()) {
        EXPECT_EQ(closes[0].has_value(), GetParam().withPhase);
    }
    EXPECT_EQ(routineOf(1), "r1") << "the edits stay while the page is open";
}

INSTANTIATE_TEST_SUITE_P(, PhaseScheduleBuilderLeave,
                         testing::Values(BuilderLeaveCase{"Dismissed", std::nullopt, 0, false},
                                         BuilderLeaveCase{"Discard", false, 1, false}, BuilderLeaveCase{"Save", true, 1, true}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST_F(PhaseScheduleBuilderPageFixture, ATitledPhaseShowsItsTitle)
{
    EXPECT_EQ(make({}, "Deload").title(), "Deload");
}

QVariant fromDay(int day)
{
    DraggedRoutineFromDay payload;
    payload.fromDayIndex = day;
    return QVariant::fromValue(payload);
}

QVariant libraryRow(const QString &id)
{
    coaching::DraggedScheduleEntry entry;
    entry.workoutId = id;
    return QVariant::fromValue(entry);
}

TEST_F(PhaseScheduleBuilderPageFixture, DayCellsTakeWhatTheirKindTakes)
{
    auto &p = make({"r1", "", "r2"});
    PhaseScheduleDayItemViewModel *withRoutine = p.dayItem(0);
    PhaseScheduleDayItemViewModel *rest = p.dayItem(1);
    EXPECT_FALSE(withRoutine->accepts(fromDay(0))) << "a routine onto its own day";
    EXPECT_TRUE(withRoutine->accepts(fromDay(2)));
    EXPECT_FALSE(withRoutine->accepts(libraryRow("r3"))) << "a day with a routine takes no library routine";
    EXPECT_TRUE(rest->accepts(libraryRow("r3")));
    EXPECT_TRUE(rest->accepts(QVariantMap{{"workoutId", "r3"}}));
    EXPECT_FALSE(rest->accepts(QVariant()));

    shiftHeld = false;
    withRoutine->drop(fromDay(2));
    EXPECT_EQ(routineOf(0), "r2");
    EXPECT_EQ(routineOf(2), "r1") << "without Shift the two days swap";
    shiftHeld = true;
    rest->drop(fromDay(0));
    EXPECT_EQ(routineOf(1), "r2");
    EXPECT_EQ(routineOf(0), "r2") << "with Shift the routine is copied";
    EXPECT_TRUE(rest->hasRoutine());
    EXPECT_EQ(rest->routineName(), "Routine r2");
    EXPECT_EQ(rest->dayLabel(), "Day 2");
}

TEST_F(PhaseScheduleBuilderPageFixture, AnExerciseDraggedOutOfADayMakesARoutineAndStaysThere)
{
    auto &p = make({"r1", ""});
    EditExerciseDragListModel *list = p.dayItem(0)->listModel();
    ASSERT_NE(list, nullptr);
    int firstExercise = -1;
    for (int row = 0; row < list->rowCount() && firstExercise < 0; ++row)
        if (list->data(list->index(row), EditExerciseDragListModel::NameRole).toString() == "A")
            firstExercise = row;
    ASSERT_GE(firstExercise, 0);
    list->startDrag(firstExercise);
    PhaseScheduleDayItemViewModel *rest = p.dayItem(1);
    ASSERT_TRUE(rest->acceptsListExercise(list));
    rest->dropListExercise(list);
    list->endDrag();
    drainEvents();
    EXPECT_EQ(rest->routineName(), "Workout (Day 2)");
    EXPECT_TRUE(rest->isNew());
    EXPECT_EQ(p.builder().routineForDay(0)->storedExercises->size(), 1u) << "the source day keeps its exercise";
    EXPECT_EQ(p.builder().routineForDay(1)->storedExercises->size(), 1u);
    EXPECT_FALSE(p.dayItem(0)->acceptsListExercise(list)) << "nothing is dragged any more";
}

} // namespace
