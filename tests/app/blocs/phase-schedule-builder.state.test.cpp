#include "blocs/phase-schedule-builder.state.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/user.model.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;

namespace {

ValuePtr<ExerciseRoutine> builderExercise(const std::string &name)
{
    BaseExerciseRoutine exercise;
    exercise.id = "ex-" + name;
    exercise.name = name;
    return exercise;
}

Routine builderRoutine(const std::string &id, const std::string &availability = "private",
                       std::optional<std::string> organization = std::nullopt)
{
    Routine routine;
    routine.id = id;
    routine.setName("Routine " + id);
    routine.availability = availability;
    routine.organizationId = std::move(organization);
    routine.storedExercises = ExerciseRoutineList{builderExercise(id + "-a")};
    return routine;
}

ScheduleEntry builderDay(std::optional<std::string> routineId = std::nullopt)
{
    ScheduleEntry day;
    day.routineId = std::move(routineId);
    return day;
}

SchedulePhase builderPhase(std::vector<ScheduleEntry> days)
{
    SchedulePhase phase;
    phase.id = "phase-1";
    phase.schedule = std::move(days);
    return phase;
}

/// A builder over a routine store of fakes: routines by id, the writes it was asked for, the dialogs it showed
/// with their queued answers, the Shift key and a day view that can be taken off screen.
class PhaseScheduleBuilderFixture : public testing::Test {
protected:
    PhaseScheduleBuilderState &make(SchedulePhase phase, std::optional<std::string> clientUid = std::nullopt)
    {
        PhaseScheduleBuilderState::Services s;
        s.getUser = [this](const std::string &uid) {
            std::optional<User> user;
            if (username) {
                user.emplace();
                user->uid = uid;
                user->username = username;
            }
            return QtFuture::makeReadyFuture(user);
        };
        s.getRoutine = [this](const std::string &id) {
            const auto found = store.find(id);
            return QtFuture::makeReadyFuture(found == store.end() ? std::shared_ptr<Routine>()
                                                                  : std::make_shared<Routine>(found->second));
        };
        s.editRoutine = [this](const std::shared_ptr<Routine> &routine) {
            written.push_back(*routine);
            if (failWrites)
                return QtFuture::makeExceptionalFuture<std::shared_ptr<Routine>>(
                    std::make_exception_ptr(std::runtime_error("permission-denied")));
            return QtFuture::makeReadyFuture(routine);
        };
        s.mayWriteRoutine = [this](const Routine &) { return mayWrite; };
        s.newRoutine = [] {
            Routine routine = Routine::empty();
            routine.organizationId = "coach-org";
            return routine;
        };
        s.isShiftHeld = [this] { return shiftHeld; };
        s.choose = [this](const QString &title, const QString &, const QString &first, const QString &second) {
            dialogs.push_back(title.toStdString() + " | " + first.toStdString() + " | " + second.toStdString());
            std::optional<bool> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return QtFuture::makeReadyFuture(answer);
        };
        s.showSuccess = [this](const QString &message) { snacks.push_back(message.toStdString()); };
        s.showError = [this](const QString &message) { errors.push_back(message.toStdString()); };
        s.afterNextFrame = [](std::function<void()> work) { work(); };
        s.close = [this](const SchedulePhase &phase) { closedWith = phase; };
        s.dragList.openExercisePage = [this](const DragListEditorRequest &request) {
            ++editorsOpened;
            return QtFuture::makeReadyFuture(editorConfirms ? std::optional(request.exercise) : std::nullopt);
        };
        builder = std::make_unique<PhaseScheduleBuilderState>(std::move(clientUid), phase, s);
        drainEvents();
        builder->setDayContext(&dayView);
        return *builder;
    }

    /// An exercise added through the day's own list, as a drop into it does.
    void editDay(int day, const std::string &name)
    {
        ExerciseDragListState *list = builder->getExerciseDragListStateForDay(day);
        ASSERT_NE(list, nullptr) << "day " << day;
        settled(list->addExercise(DragListExercise{builderExercise(name), {}}));
        drainEvents();
    }

    std::string routineOf(int day) const { return builder->phase().schedule[static_cast<size_t>(day)].routineId.value_or(""); }
    std::string nameOf(int day) const
    {
        const auto routine = builder->routineForDay(day);
        return routine ? routine->name : "";
    }
    size_t exercisesOf(int day) const
    {
        const auto routine = builder->routineForDay(day);
        return routine && routine->storedExercises ? routine->storedExercises->size() : 0;
    }

    std::map<std::string, Routine> store;
    std::optional<std::string> username;
    bool mayWrite = true;
    bool shiftHeld = false;
    bool failWrites = false;
    bool editorConfirms = true;
    std::deque<std::optional<bool>> answers;
    std::vector<std::string> dialogs, snacks, errors;
    std::vector<Routine> written;
    std::optional<SchedulePhase> closedWith;
    int editorsOpened = 0;
    QObject dayView;
    std::unique_ptr<PhaseScheduleBuilderState> builder;
};

std::vector<ScheduleEntry> emptyDays(size_t count)
{
    return std::vector<ScheduleEntry>(count);
}

struct WeekCase {
    size_t days;
    int weeks;
    /// Days of the last week.
    size_t lastWeekDays;
    /// Days left after removing the last week.
    size_t afterRemove;
};

class PhaseScheduleBuilderWeeks : public PhaseScheduleBuilderFixture, public testing::WithParamInterface<WeekCase> {};

TEST_P(PhaseScheduleBuilderWeeks, CountsCutsAndRemovesWeeks)
{
    auto &b = make(builderPhase(emptyDays(GetParam().days)));
    EXPECT_EQ(b.totalWeeks(), GetParam().weeks);
    EXPECT_EQ(b.getWeekEntries(b.totalWeeks() - 1).size(), GetParam().lastWeekDays);
    EXPECT_TRUE(b.getWeekEntries(b.totalWeeks()).empty()) << "past the end";
    b.removeLastWeek();
    EXPECT_EQ(b.phase().schedule.size(), GetParam().afterRemove);
}

INSTANTIATE_TEST_SUITE_P(, PhaseScheduleBuilderWeeks,
                         testing::Values(WeekCase{0, 0, 0, 0}, WeekCase{1, 1, 1, 1}, WeekCase{6, 1, 6, 6},
                                         WeekCase{7, 1, 7, 0}, WeekCase{8, 2, 1, 1}));

TEST_F(PhaseScheduleBuilderFixture, DaysWhoseRoutineIsMissingStayRestDaysWithTheirId)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay("r1"), builderDay("gone"), builderDay()}));
    EXPECT_TRUE(b.isLoaded());
    EXPECT_NE(b.getExerciseDragListStateForDay(0), nullptr);
    EXPECT_EQ(b.getExerciseDragListStateForDay(1), nullptr);
    EXPECT_EQ(routineOf(1), "gone");
    EXPECT_EQ(b.getExerciseDragListStateForDay(2), nullptr);
}

TEST_F(PhaseScheduleBuilderFixture, CopiedWeekSharesTheRoutinesOfTheWeekBefore)
{
    store.emplace("r1", builderRoutine("r1"));
    std::vector<ScheduleEntry> days = emptyDays(7);
    days[2].routineId = "r1";
    auto &b = make(builderPhase(days));
    std::vector<ScheduleEntry> copies = b.phase().schedule;
    b.addCopiedWeek(copies);
    ASSERT_EQ(b.totalWeeks(), 2);
    ASSERT_NE(b.getExerciseDragListStateForDay(9), nullptr);
    EXPECT_EQ(routineOf(9), "r1");
    EXPECT_EQ(b.getRoutineUsageCount("r1"), 2);
    editDay(9, "added");
    EXPECT_EQ(exercisesOf(2), 2u) << "the copied day shares the routine";
}

TEST_F(PhaseScheduleBuilderFixture, AnEditOfASharedRoutineReachesEveryDayThatUsesIt)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay("r1"), builderDay("r1"), builderDay("r1")}));
    editDay(1, "added");
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(routineOf(day), "r1");
        EXPECT_EQ(exercisesOf(day), 2u) << "day " << day;
    }
    EXPECT_TRUE(b.newlyCreatedRoutineIds().empty());
}

struct IndividualCase {
    const char *tag;
    bool useSwitch;
    bool holdShift;
};

class PhaseScheduleBuilderIndividual : public PhaseScheduleBuilderFixture,
                                       public testing::WithParamInterface<IndividualCase> {};

TEST_P(PhaseScheduleBuilderIndividual, GivesTheEditedDayItsOwnCopy)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay("r1"), builderDay("r1"), builderDay("r1")}));
    b.setModifyRoutinesIndividually(GetParam().useSwitch);
    shiftHeld = GetParam().holdShift;
    editDay(1, "added");
    EXPECT_NE(routineOf(1), "r1");
    EXPECT_EQ(nameOf(1), "Routine r1 (Day 2)");
    EXPECT_TRUE(b.isRoutineNewlyCreated(routineOf(1)));
    const auto copy = b.routineForDay(1);
    ASSERT_EQ(copy->storedExercises->size(), 2u);
    EXPECT_NE((*copy->storedExercises)[0]->id, "ex-r1-a") << "the copy's exercises have ids of their own";
    for (int day : {0, 2}) {
        EXPECT_EQ(routineOf(day), "r1");
        EXPECT_EQ(exercisesOf(day), 1u) << "day " << day << " keeps the routine it had";
    }
    EXPECT_EQ(snacks, std::vector<std::string>{"Created routine \"Routine r1 (Day 2)\""});
}

INSTANTIATE_TEST_SUITE_P(, PhaseScheduleBuilderIndividual,
                         testing::Values(IndividualCase{"Switch", true, false}, IndividualCase{"Shift", false, true}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST_F(PhaseScheduleBuilderFixture, AnIndividualEditOfAnUnsharedRoutineIsKeptInIt)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay("r1")}));
    b.setModifyRoutinesIndividually(true);
    editDay(0, "added");
    EXPECT_EQ(routineOf(0), "r1");
    EXPECT_EQ(exercisesOf(0), 2u) << "the edit is in the routine that is saved";
    b.save();
    drainEvents();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].storedExercises->size(), 2u);
}

TEST_F(PhaseScheduleBuilderFixture, MovingSwapsOrEmptiesAndLaterEditsActOnTheNewDay)
{
    store.emplace("r1", builderRoutine("r1"));
    store.emplace("r2", builderRoutine("r2"));
    auto &b = make(builderPhase({builderDay("r1"), builderDay("r2"), builderDay(), builderDay("r2")}));
    ExerciseDragListState *first = b.getExerciseDragListStateForDay(0);
    b.moveRoutineToDay(0, 1);
    EXPECT_EQ(routineOf(0), "r2");
    EXPECT_EQ(routineOf(1), "r1");
    EXPECT_EQ(b.getExerciseDragListStateForDay(1), first) << "the list moved with its routine";

    b.moveRoutineToDay(1, 2);
    EXPECT_EQ(routineOf(1), "");
    EXPECT_EQ(b.getExerciseDragListStateForDay(1), nullptr);
    EXPECT_EQ(routineOf(2), "r1");

    // The moved r2 list now sits on day 0: its edit reaches day 3, which shares r2.
    editDay(0, "added");
    EXPECT_EQ(exercisesOf(3), 2u);
    EXPECT_EQ(exercisesOf(2), 1u);

    b.moveRoutineToDay(2, 2);
    b.moveRoutineToDay(1, 0);
    b.moveRoutineToDay(2, 9);
    EXPECT_EQ(routineOf(2), "r1") << "same, empty or outside days change nothing";
}

TEST_F(PhaseScheduleBuilderFixture, CopyingClearsTheOffDayAndSharesTheRoutine)
{
    store.emplace("r1", builderRoutine("r1"));
    ScheduleEntry off = builderDay();
    off.isOffDay = true;
    auto &b = make(builderPhase({builderDay("r1"), off}));
    b.copyRoutineToDay(0, 1);
    EXPECT_EQ(routineOf(1), "r1");
    EXPECT_EQ(b.phase().schedule[1].isOffDay, false);
    EXPECT_TRUE(b.isRoutineShared("r1"));
    editDay(1, "added");
    EXPECT_EQ(exercisesOf(0), 2u);
}

TEST_F(PhaseScheduleBuilderFixture, ALibraryRoutineDroppedOnARestDayIsPlaced)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay(), builderDay()}));
    settled(b.setRoutineForDayFromDrag(0, "r1"));
    settled(b.setRoutineForDayFromDrag(1, "unknown"));
    EXPECT_EQ(routineOf(0), "r1");
    EXPECT_NE(b.getExerciseDragListStateForDay(0), nullptr);
    EXPECT_EQ(routineOf(1), "");
}

TEST_F(PhaseScheduleBuilderFixture, AnExerciseOnARestDayMakesARoutineOfItsOwn)
{
    auto &b = make(builderPhase(emptyDays(5)), "client-1");
    settled(b.addExerciseToDay(4, DraggedExercise{DragListExercise{builderExercise("squat"), {}}, nullptr, {}, {}}));
    const auto routine = b.routineForDay(4);
    ASSERT_NE(routine, nullptr);
    EXPECT_EQ(routine->name, "Workout (Day 5)");
    EXPECT_EQ(routine->availability, "private");
    EXPECT_EQ(routine->assignedUserIds, std::vector<std::string>{"client-1"});
    ASSERT_EQ(routine->storedExercises->size(), 1u);
    EXPECT_NE((*routine->storedExercises)[0]->id, "ex-squat") << "a copy, not the dragged exercise";
    EXPECT_TRUE(b.isRoutineNewlyCreated(routine->id));
    EXPECT_EQ(snacks, std::vector<std::string>{"Created routine \"Workout (Day 5)\""});
}

TEST_F(PhaseScheduleBuilderFixture, APresetWhoseEditorIsCancelledCreatesNothing)
{
    auto &b = make(builderPhase(emptyDays(1)));
    editorConfirms = false;
    QSignalSpy changes(&b, &PhaseScheduleBuilderState::changed);
    settled(b.addExerciseToDay(0, DraggedExercise{{}, std::make_shared<ExercisePreset>(), {}, {}}));
    EXPECT_EQ(editorsOpened, 1);
    EXPECT_EQ(routineOf(0), "");
    EXPECT_TRUE(b.newlyCreatedRoutineIds().empty());
    EXPECT_EQ(changes.count(), 0);
}

struct PrivateCopyCase {
    const char *tag;
    std::optional<std::string> username;
    const char *name;
};

class PhaseScheduleBuilderPrivateCopy : public PhaseScheduleBuilderFixture,
                                        public testing::WithParamInterface<PrivateCopyCase> {};

TEST_P(PhaseScheduleBuilderPrivateCopy, AsksAtAPublicRoutineAndCopiesItForThatDayOnly)
{
    store.emplace("pub", builderRoutine("pub", "public"));
    username = GetParam().username;
    make(builderPhase({builderDay("pub"), builderDay("pub")}), "client-1");
    answers = {true};
    editDay(0, "added");
    ASSERT_EQ(dialogs, std::vector<std::string>{"Editing a public workout | Keep Public | Create Private Copy"});
    EXPECT_EQ(nameOf(0), GetParam().name);
    EXPECT_EQ(builder->routineForDay(0)->availability, "private");
    EXPECT_EQ(builder->routineForDay(0)->assignedUserIds, std::vector<std::string>{"client-1"});
    EXPECT_EQ(exercisesOf(0), 2u);
    EXPECT_EQ(routineOf(1), "pub");
    EXPECT_EQ(exercisesOf(1), 1u) << "the public routine is left as it was";
}

INSTANTIATE_TEST_SUITE_P(, PhaseScheduleBuilderPrivateCopy,
                         testing::Values(PrivateCopyCase{"Named", "Mia", "Routine pub (Mia)"},
                                         PrivateCopyCase{"Unnamed", std::nullopt, "Routine pub (Copy)"}),
                         [](const auto &info) { return std::string(info.param.tag); });

struct GateCase {
    const char *tag;
    const char *availability;
    bool mayWrite;
    std::optional<bool> answer;
    /// The dialog's title and buttons; empty when none is shown.
    const char *dialog;
    bool edited;
    bool userAdded;
};

class PhaseScheduleBuilderGate : public PhaseScheduleBuilderFixture, public testing::WithParamInterface<GateCase> {};

TEST_P(PhaseScheduleBuilderGate, LetsTheEditGoOnAsAnswered)
{
    Routine routine = builderRoutine("r1", GetParam().availability);
    routine.assignedUserIds = std::vector<std::string>{"someone"};
    store.emplace("r1", routine);
    mayWrite = GetParam().mayWrite;
    make(builderPhase({builderDay("r1")}), "client-1");
    answers = {GetParam().answer};
    editDay(0, "added");
    EXPECT_EQ(dialogs.empty() ? std::string() : dialogs[0], GetParam().dialog);
    EXPECT_EQ(exercisesOf(0), GetParam().edited ? 2u : 1u);
    const auto &users = *builder->routineForDay(0)->assignedUserIds;
    EXPECT_EQ(std::find(users.begin(), users.end(), "client-1") != users.end(), GetParam().userAdded);
}

INSTANTIATE_TEST_SUITE_P(
    , PhaseScheduleBuilderGate,
    testing::Values(
        GateCase{"KeepPublic", "public", true, false, "Editing a public workout | Keep Public | Create Private Copy", true, false},
        GateCase{"PublicDismissed", "public", true, std::nullopt, "Editing a public workout | Keep Public | Create Private Copy", false, false},
        // A coach who may not write the routine cannot keep the change public.
        GateCase{"NotOwnedCancel", "public", false, false, "Editing a public workout | Cancel | Create Private Copy", false, false},
        GateCase{"PrivateIgnore", "private", true, false, "Editing a private workout | Ignore | Add User to Assigned Users", true, false},
        GateCase{"PrivateAddUser", "private", true, true, "Editing a private workout | Ignore | Add User to Assigned Users", true, true},
        GateCase{"Organization", "organization", true, std::nullopt, "", true, false}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(PhaseScheduleBuilderFixture, AnEditWithoutADayOnScreenIsRefused)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay("r1")}));
    b.setDayContext(nullptr);
    editDay(0, "added");
    EXPECT_EQ(exercisesOf(0), 1u);
    EXPECT_EQ(b.getExerciseDragListStateForDay(0)->workoutRoutine()->id, "r1");
}

TEST_F(PhaseScheduleBuilderFixture, AnEditorResultEqualByContentChangesNothing)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay("r1"), builderDay("r1")}));
    b.setModifyRoutinesIndividually(true);
    QSignalSpy changes(&b, &PhaseScheduleBuilderState::changed);
    // What an editor hands back untouched: the day's routine, only under another id and owner.
    Routine same = *b.routineForDay(0);
    same.id = "other-id";
    same.creatorUid = "someone-else";
    b.updateRoutineFromEdit(0, same);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(routineOf(0), "r1");

    Routine renamed = *b.routineForDay(0);
    renamed.setName("Renamed");
    b.updateRoutineFromEdit(0, renamed);
    EXPECT_NE(routineOf(0), "r1") << "a shared routine edited individually becomes the day's own";
    EXPECT_EQ(nameOf(0), "Renamed") << "an edited name stays";
    EXPECT_EQ(routineOf(1), "r1");
}

TEST_F(PhaseScheduleBuilderFixture, SavesOnlyNewAndChangedRoutinesAndClosesWithThePhase)
{
    store.emplace("mine", builderRoutine("mine", "private", "coach-org"));
    store.emplace("theirs", builderRoutine("theirs", "public", "other-org"));
    store.emplace("edited", builderRoutine("edited", "public", "other-org"));
    auto &b = make(builderPhase({builderDay("mine"), builderDay("theirs"), builderDay("edited"), builderDay()}));
    editDay(2, "added");
    settled(b.addExerciseToDay(3, DraggedExercise{DragListExercise{builderExercise("squat"), {}}, nullptr, {}, {}}));
    settled(b.save());
    std::vector<std::string> ids;
    for (const Routine &routine : written)
        ids.push_back(routine.id);
    ASSERT_EQ(ids.size(), 2u) << "unchanged library routines are not written again";
    EXPECT_EQ(ids[0], "edited");
    EXPECT_EQ(written[0].organizationId, "other-org") << "a routine keeps its own organisation";
    EXPECT_EQ(written[0].storedExercises->size(), 2u);
    EXPECT_EQ(ids[1], routineOf(3));
    ASSERT_TRUE(closedWith);
    EXPECT_EQ(closedWith->schedule[3].routineId, routineOf(3));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhaseScheduleBuilderFixture, AFailedSaveKeepsThePageAndItsEdits)
{
    store.emplace("r1", builderRoutine("r1"));
    auto &b = make(builderPhase({builderDay("r1"), builderDay()}));
    b.copyRoutineToDay(0, 1);
    editDay(1, "added");
    failWrites = true;
    settled(b.save());
    EXPECT_FALSE(closedWith);
    EXPECT_EQ(errors, std::vector<std::string>{"Error saving routines"});
    EXPECT_EQ(routineOf(1), "r1");
    EXPECT_EQ(exercisesOf(0), 2u);
    failWrites = false;
    settled(b.save());
    EXPECT_TRUE(closedWith) << "the same edits save on the next try";
}

TEST_F(PhaseScheduleBuilderFixture, TheOpenedPhaseIsNeverChanged)
{
    store.emplace("r1", builderRoutine("r1"));
    const SchedulePhase given = builderPhase({builderDay("r1"), builderDay()});
    auto &b = make(given);
    b.moveRoutineToDay(0, 1);
    b.addWeek();
    EXPECT_EQ(given.schedule.size(), 2u);
    EXPECT_EQ(given.schedule[0].routineId, "r1");
    EXPECT_EQ(b.dayCount(), 9);
}

} // namespace
