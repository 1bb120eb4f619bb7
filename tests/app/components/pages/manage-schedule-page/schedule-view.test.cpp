#include "components/pages/manage-schedule-page/schedule-phase-grid.view-model.h"
#include "components/pages/manage-schedule-page/schedule-view.view-model.h"
#include "components/pages/manage-schedule-page/week-controls.h"

#include "../../../blocs/program-page-fixture.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/schedule/local-calendar.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace movara;
using namespace movara::test_support;

namespace {

/// Runs the case on Berlin's calendar, whose spring change falls inside the dates used.
class BerlinZoneForScheduleView {
public:
    BerlinZoneForScheduleView()
    {
        if (const char *zone = std::getenv("TZ"))
            m_saved = zone;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    ~BerlinZoneForScheduleView()
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_saved;
};

int64_t berlinMs(int year, int month, int day, int hour = 10)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
}

/// Days of a JSON phase: "r" a workout, "-" a rest day, "o" an off day, "d" done, "m" missed.
std::vector<Json> scheduleViewDays(const std::string &pattern)
{
    std::vector<Json> days;
    int n = 0;
    for (char c : pattern) {
        const std::string id = "day" + std::to_string(n);
        const std::string routine = "r" + std::to_string(n++);
        switch (c) {
        case 'r': days.push_back(day(routine, {{"dayId", id}})); break;
        case 'o': days.push_back(day(routine, {{"dayId", id}, {"isOffDay", true}})); break;
        case 'd': days.push_back(day(routine, {{"dayId", id}, {"workoutId", "w" + id}, {"finishedAt", 1}, {"isMissed", false}})); break;
        case 'm': days.push_back(day(routine, {{"dayId", id}, {"workoutId", "missed"}, {"isMissed", true}})); break;
        default: days.push_back(day(std::nullopt, {{"dayId", id}})); break;
        }
    }
    return days;
}

/// The schedule view and its grids over a real program page state.
class ScheduleViewTest : public ::testing::Test {
protected:
    ScheduleViewTest() : dialogs(stack, Texts::instance(), DialogRoutes{}) {}

    void open(const Json &schedule, ProgramPageState::Options options = {})
    {
        view.reset();
        state = fakes.page(schedule, std::move(options));
        drainEvents();
        ScheduleViewViewModel::Services s;
        s.nowMs = [this] { return fakes.model.now; };
        s.dialogs = &dialogs;
        s.showSnackbar = [this](const QString &message) { snackbars.push_back(message.toStdString()); };
        s.isCoach = [this] { return coach; };
        s.showSelectedRoutinePreview = [this](bool completed) { previews.push_back(completed); };
        if (withBuilder)
            s.openScheduleBuilder = [this](const SchedulePhase &phase, const std::optional<std::string> &) {
                builderOpened.push_back(phase.id.value_or(""));
                return QtFuture::makeReadyFuture(std::optional<SchedulePhase>());
            };
        view = std::make_unique<ScheduleViewViewModel>(*state, std::move(s));
    }

    static Json program(std::vector<Json> phases, Json extra = Json::object())
    {
        Json schedule = {{"id", "s1"}, {"title", "Block"}, {"uid", "alice"}, {"phases", phases}};
        schedule.update(extra);
        if (schedule.contains("startedAt"))
            schedule["isStarted"] = true;
        return schedule;
    }

    std::vector<SchedulePhase> &phases() { return *state->displayedPhases(); }
    SchedulePhaseGridViewModel &grid(int row = 0) { return *view->grid(row); }
    QVariant role(int row, int role) { return view->data(view->index(row), role); }
    QString topTitle() const { return stack.data(stack.index(stack.count() - 1), DialogStack::TitleRole).toString(); }
    void closeTop(const QVariant &result)
    {
        stack.close(stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(), result);
        drainEvents();
    }

    ProgramPageFakes fakes;
    DialogStack stack;
    CommonDialogs dialogs;
    std::unique_ptr<ProgramPageState> state;
    std::unique_ptr<ScheduleViewViewModel> view;
    std::vector<std::string> snackbars;
    std::vector<bool> previews;
    std::vector<std::string> builderOpened;
    bool coach = false;
    bool withBuilder = false;
};

struct GridShapeCase {
    const char *name;
    int startDay; ///< of June 2024, from today (the 5th, a Wednesday) on: the 10th is a Monday
    int days;
    int leading;
    int trailing;
};

class ScheduleGridShape : public ScheduleViewTest, public ::testing::WithParamInterface<GridShapeCase> {};

TEST_P(ScheduleGridShape, FillsWholeWeeksWithDatedFillers)
{
    const BerlinZoneForScheduleView berlin;
    const auto c = GetParam();
    open(program({phase("a", scheduleViewDays(std::string(static_cast<size_t>(c.days), 'r')))},
                 {{"startedAt", berlinMs(2024, 6, c.startDay)}}));
    const auto &cells = grid().cells();
    ASSERT_EQ(static_cast<int>(cells.size()), c.leading + c.days + c.trailing);
    EXPECT_EQ(cells.size() % 7, 0u);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const bool filler = i < c.leading || i >= c.leading + c.days;
        EXPECT_EQ(!cells[static_cast<size_t>(i)].day.has_value(), filler) << i;
        ASSERT_TRUE(cells[static_cast<size_t>(i)].dateMs) << i;
        EXPECT_EQ(localCalendar::daysBetween(berlinMs(2024, 6, c.startDay), *cells[static_cast<size_t>(i)].dateMs),
                  i - c.leading);
        if (filler) {
            EXPECT_EQ(cells[static_cast<size_t>(i)].color, "background05");
            EXPECT_FALSE(grid().data(grid().index(i), SchedulePhaseGridViewModel::DraggableRole).toBool());
        }
    }
    std::vector<std::string> tapped;
    grid().tap(0);
    EXPECT_EQ(previews.size(), c.leading == 0 ? 1u : 0u) << "a filler cannot be tapped";
}

INSTANTIATE_TEST_SUITE_P(, ScheduleGridShape,
                         ::testing::Values(GridShapeCase{"wednesdayStart", 5, 7, 2, 5},
                                           GridShapeCase{"tenDaysFromMonday", 10, 10, 0, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScheduleViewTest, LabelsTemplatesUnstartedAndDatedDays)
{
    const BerlinZoneForScheduleView berlin;
    open(program({phase("a", scheduleViewDays("rrr"))}, {{"isTemplate", true}}));
    EXPECT_FALSE(grid().showWeekdayRow());
    EXPECT_EQ(grid().cells()[0].label, "Day 1");
    EXPECT_EQ(grid().cells()[2].label, "Day 3");
    {
        // A template's days once read "Day 1" in every language.
        const test_support::TextsIn german(AppLocale::de);
        open(program({phase("a", scheduleViewDays("rrr"))}, {{"isTemplate", true}}));
        EXPECT_EQ(grid().cells()[0].label, "Tag 1");
    }

    open(program({phase("a", scheduleViewDays("rrr"))}));
    EXPECT_TRUE(grid().showWeekdayRow());
    EXPECT_EQ(grid().weekdayLabels(), QStringList({"MO", "TU", "WE", "TH", "FR", "SA", "SU"}));
    EXPECT_EQ(grid().cells()[1].label, "TU");
    EXPECT_EQ(grid().cells()[6].label, "SU");

    // Thursday 28 March: the grid runs across the spring change into April.
    fakes.model.now = berlinMs(2024, 3, 28);
    open(program({phase("a", scheduleViewDays("rrrrrrr"))}, {{"startedAt", berlinMs(2024, 3, 28)}}));
    QStringList labels;
    for (const auto &cell : grid().cells())
        labels.append(cell.label);
    EXPECT_EQ(labels, QStringList({"25.", "26.", "27.", "28.", "29.", "30.", "31.", "1.4.", "2.", "3.", "4.", "5.",
                                   "6.", "7."}));
}

TEST_F(ScheduleViewTest, ColoursDaysByTheirState)
{
    const BerlinZoneForScheduleView berlin;
    fakes.model.now = berlinMs(2024, 6, 5, 12);
    Json days = scheduleViewDays("-rodm--");
    // A done day without a routine is a rest day.
    days[6] = day(std::nullopt, {{"dayId", "day6"}, {"workoutId", "w6"}});
    open(program({phase("a", days)}, {{"startedAt", berlinMs(2024, 6, 4)}}));
    QStringList colors;
    for (const auto &cell : grid().cells())
        if (cell.day)
            colors.append(cell.color);
    // Tuesday the 4th was yesterday: its rest day is past; the rest days from today on are not.
    EXPECT_EQ(colors, QStringList({"background05", "primaryAccent", "primaryAccentDark", "success", "error",
                                   "foreground", "foreground"}));
}

TEST_F(ScheduleViewTest, MarksTheCurrentDayByItsDayId)
{
    open(program({phase("a", scheduleViewDays("rrr"))}, {{"startedAt", fakes.model.now - 86400000}}));
    std::vector<int> marked;
    for (const auto &cell : grid().cells())
        if (cell.isCurrentDay)
            marked.push_back(cell.day.value_or(-1));
    EXPECT_EQ(marked, std::vector<int>({1}));
}

class ScheduleGridDrops : public ScheduleViewTest {
protected:
    /// A coach's unstarted schedule in reorder mode: the cells are the days.
    void openEditable(const std::string &pattern, Json extra = Json::object())
    {
        ProgramPageState::Options options;
        options.reorderMode = true;
        open(program({phase("a", scheduleViewDays(pattern)), phase("b", scheduleViewDays(pattern))}, extra),
             std::move(options));
    }
    std::vector<std::string> dayIds(int row = 0)
    {
        std::vector<std::string> ids;
        for (const auto &d : phases()[static_cast<size_t>(row)].schedule)
            ids.push_back(d.dayId.value_or("") + ":" + d.routineId.value_or("-"));
        return ids;
    }
};

TEST_F(ScheduleGridDrops, SwapsTwoDaysOrCopiesTheRoutineWithShift)
{
    openEditable("rr-r---");
    const int changes = static_cast<int>(fakes.events.size());
    (void)changes;
    EXPECT_TRUE(grid().dropPayload(3, grid().payloadOf(1, false), false));
    EXPECT_EQ(dayIds(), std::vector<std::string>({"day0:r0", "day3:r3", "day2:-", "day1:r1", "day4:-", "day5:-",
                                                  "day6:-"}));
    EXPECT_TRUE(grid().dropPayload(2, grid().payloadOf(0, false), true));
    EXPECT_EQ(dayIds(), std::vector<std::string>({"day0:r0", "day3:r3", "day2:r0", "day1:r1", "day4:-", "day5:-",
                                                  "day6:-"}));
    EXPECT_TRUE(state->hasChanges());
}

TEST_F(ScheduleGridDrops, AReplacingLibraryDayTakesThePlace)
{
    openEditable("rr-----");
    DraggedScheduleEntry fromLibrary;
    fromLibrary.entry.routineId = "library";
    EXPECT_TRUE(grid().dropPayload(4, fromLibrary, false));
    EXPECT_EQ(phases()[0].schedule[4].routineId, "library");
    EXPECT_EQ(phases()[0].schedule.size(), 7u);
}

TEST_F(ScheduleGridDrops, RefusesDaysFromAnotherPhaseOrWithoutPhase)
{
    openEditable("rr-----");
    const auto before = dayIds(0);
    EXPECT_FALSE(grid(0).dropPayload(2, grid(1).payloadOf(0, false), false));
    auto unlinked = grid(0).payloadOf(0, false);
    unlinked.entry.phaseIndex.reset();
    EXPECT_FALSE(grid(0).dropPayload(2, unlinked, false));
    EXPECT_EQ(dayIds(0), before);
    EXPECT_EQ(snackbars, std::vector<std::string>(2, "Cannot move days between phases"));
}

TEST_F(ScheduleGridDrops, KeepsAPersonalProgramsPastDays)
{
    // Started five days ago: days 0 to 4 lie before today.
    ProgramPageState::Options options;
    options.reorderMode = true;
    Json schedule = program({phase("a", scheduleViewDays("ddddd" "rr-r"))},
                            {{"id", Schedule::kPersonalProgramId},
                             {"startedAt", localCalendar::addDays(fakes.model.now, -5)}});
    open(schedule, std::move(options));
    ASSERT_EQ(state->schedule()->daysSinceStarted, 5);
    const int s = grid().startedWeekDay();
    EXPECT_FALSE(grid().dropPayload(s + 2, grid().payloadOf(s + 5, false), false));
    EXPECT_FALSE(grid().dropPayload(s + 7, grid().payloadOf(s + 1, false), false));
    EXPECT_EQ(snackbars, std::vector<std::string>({"You cannot move to before current day",
                                                   "Cannot move days from before current day"}));
    EXPECT_TRUE(grid().dropPayload(s + 6, grid().payloadOf(s + 5, false), false));
    EXPECT_EQ(phases()[0].schedule[6].dayId, "day5");
}

TEST_F(ScheduleGridDrops, RemovesDaysByBadgeAndRemoveArea)
{
    ProgramPageState::Options options;
    options.reorderMode = true;
    options.editMode = true;
    open(program({}, {{"templatePhases", {phase("a", scheduleViewDays("rrr----"))}}}), std::move(options));
    grid().removeDay(0);
    ASSERT_EQ(phases()[0].schedule.size(), 7u);
    EXPECT_FALSE(phases()[0].schedule[0].routineId);
    EXPECT_TRUE(phases()[0].schedule[0].dayId && *phases()[0].schedule[0].dayId != "day0");

    grid().dropPayloadOnRemoveArea(grid().payloadOf(1, true));
    EXPECT_EQ(phases()[0].schedule[1].routineId, "r1") << "a drag begun with Shift removes nothing";
    grid().dropPayloadOnRemoveArea(grid().payloadOf(1, false));
    EXPECT_FALSE(phases()[0].schedule[1].routineId);
    EXPECT_EQ(phases()[0].schedule.size(), 7u);
    grid().dropPayloadOnRemoveArea(DraggedScheduleEntry{});
    EXPECT_TRUE(fakes.wasLogged(LogLevel::warning, "Index is null"));
    EXPECT_TRUE(state->hasChanges());
}

TEST_F(ScheduleGridDrops, ShowsTheRemoveAreaOnlyInEditMode)
{
    openEditable("rr-----");
    grid().beginDrag(0);
    EXPECT_TRUE(grid().isDragging());
    EXPECT_FALSE(grid().showRemoveArea());
    grid().endDrag(true);
    ProgramPageState::Options options;
    options.reorderMode = true;
    options.editMode = true;
    open(program({}, {{"templatePhases", {phase("a", scheduleViewDays("rr-----"))}}}), std::move(options));
    grid().beginDrag(0);
    EXPECT_TRUE(grid().showRemoveArea());
    EXPECT_FALSE(view->grid(0)->data(grid().index(0), SchedulePhaseGridViewModel::PreviewingRole).toBool());
    grid().hoverEnter(2, &grid(), 0);
    EXPECT_TRUE(grid().data(grid().index(2), SchedulePhaseGridViewModel::PreviewingRole).toBool());
    EXPECT_EQ(grid().data(grid().index(0), SchedulePhaseGridViewModel::PreviewColorRole).toString(), "foreground");
    grid().endDrag(false);
    EXPECT_FALSE(grid().showRemoveArea());
    EXPECT_FALSE(grid().data(grid().index(2), SchedulePhaseGridViewModel::PreviewingRole).toBool());
}

TEST_F(ScheduleViewTest, ShowsOnePhaseBareAndMoreWithHeaders)
{
    open(program({phase("a", scheduleViewDays("rrr"))}));
    EXPECT_TRUE(view->standalone());
    open(program({phase("a", scheduleViewDays("rrr")), phase("b", scheduleViewDays("r"))}));
    EXPECT_FALSE(view->standalone());
    EXPECT_EQ(view->rowCount(), 2);
    EXPECT_EQ(role(1, ScheduleViewViewModel::NameRole).toString(), "Phase 2");
    open(program({}));
    EXPECT_EQ(view->rowCount(), 0);
    view->duplicatePhase();
    EXPECT_EQ(view->rowCount(), 0);
    EXPECT_FALSE(view->duplicateChoiceOpen());
}

TEST_F(ScheduleViewTest, DatesPhasesFromTheStart)
{
    const BerlinZoneForScheduleView berlin;
    open(program({phase("a", scheduleViewDays("rrrrrrr")), phase("b", scheduleViewDays("rrrrrrr" "rrrrrrr" "rrrrrrr"))},
                 {{"startedAt", berlinMs(2025, 3, 3, 9)}}));
    EXPECT_EQ(view->dateRangeText(0), "03.03.2025 - 10.03.2025");
    EXPECT_EQ(view->dateRangeText(1), "10.03.2025 - 31.03.2025");
    open(program({phase("a", scheduleViewDays("rrr"))}));
    EXPECT_EQ(view->dateRangeText(0), "");
}

struct RemoveWeekCase {
    int days;
    size_t left;
};
class ScheduleRemoveWeek : public ScheduleViewTest, public ::testing::WithParamInterface<RemoveWeekCase> {};

TEST_P(ScheduleRemoveWeek, RemovesTheLastWeek)
{
    open(program({phase("a", scheduleViewDays(std::string(static_cast<size_t>(GetParam().days), 'r')))}));
    view->removeWeek(0);
    ASSERT_EQ(phases()[0].schedule.size(), GetParam().left);
    if (GetParam().left > 0) {
        EXPECT_EQ(phases()[0].schedule.back().dayId, "day" + std::to_string(GetParam().left - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(, ScheduleRemoveWeek,
                         ::testing::Values(RemoveWeekCase{21, 14}, RemoveWeekCase{14, 7}, RemoveWeekCase{13, 6},
                                           RemoveWeekCase{10, 3}, RemoveWeekCase{5, 0}));

TEST_F(ScheduleViewTest, AddsAndCopiesWeeks)
{
    open(program({phase("a", scheduleViewDays("rodm---"))}));
    view->copyLastWeek(0);
    const auto &days = phases()[0].schedule;
    ASSERT_EQ(days.size(), 14u);
    std::set<std::string> ids;
    for (size_t d = 0; d < 7; ++d) {
        EXPECT_EQ(days[d + 7].routineId, days[d].routineId);
        EXPECT_EQ(days[d + 7].isOffDay, days[d].isOffDay);
        EXPECT_FALSE(days[d + 7].workoutId);
        EXPECT_FALSE(days[d + 7].finishedAt);
        EXPECT_EQ(days[d + 7].isMissed, false);
        ids.insert(days[d + 7].dayId.value_or(""));
    }
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_FALSE(ids.contains("day0"));
    view->addWeek(0);
    ASSERT_EQ(phases()[0].schedule.size(), 21u);
    EXPECT_FALSE(phases()[0].schedule[20].routineId);
    EXPECT_TRUE(phases()[0].schedule[20].dayId);
    EXPECT_TRUE(state->hasChanges());
}

TEST(WeekControls, OffersButtonsByDayCount)
{
    EXPECT_FALSE(weekControls::showsCopy(6, true));
    EXPECT_TRUE(weekControls::showsCopy(7, true));
    EXPECT_FALSE(weekControls::showsCopy(7, false));
    EXPECT_FALSE(weekControls::showsRemove(0, true));
    EXPECT_TRUE(weekControls::showsRemove(1, true));
    EXPECT_FALSE(weekControls::showsRemove(1, false));
}

TEST(WeekControls, CopiesTheLastWeekOpenWithNewIds)
{
    std::vector<ScheduleEntry> days;
    for (const Json &j : scheduleViewDays("-r" "rdmor"))
        days.push_back(ScheduleEntry::fromJson(j));
    days[6].extras["later"] = 1;
    days[3].type = "strength";
    const auto before = days;
    const auto first = copyLastWeekEntries(days);
    const auto second = copyLastWeekEntries(days);
    ASSERT_EQ(first.size(), 7u);
    std::set<std::string> ids;
    for (size_t d = 0; d < 7; ++d) {
        EXPECT_EQ(first[d].routineId, days[d].routineId);
        EXPECT_EQ(second[d].routineId, days[d].routineId);
        EXPECT_FALSE(first[d].workoutId);
        EXPECT_FALSE(first[d].finishedAt);
        EXPECT_EQ(first[d].isMissed, false);
        ids.insert(*first[d].dayId);
        ids.insert(*second[d].dayId);
        EXPECT_TRUE(days[d].sameStoredForm(before[d])) << "the source stays as it was";
    }
    EXPECT_EQ(ids.size(), 14u);
    EXPECT_EQ(first[3].type, "strength");
    EXPECT_EQ(first[6].extras["later"], 1);
}

TEST_F(ScheduleViewTest, DuplicatesAPhaseAtTheEnd)
{
    open(program({phase("a", scheduleViewDays("dm")), phase("b", scheduleViewDays("r"))}));
    phases()[0].title = "Base";
    view->duplicatePhase();
    ASSERT_TRUE(view->duplicateChoiceOpen());
    EXPECT_EQ(view->duplicateChoices().size(), 2);
    view->chooseDuplicate(0);
    ASSERT_EQ(phases().size(), 3u);
    const SchedulePhase &copy = phases()[2];
    EXPECT_EQ(copy.title, "Base");
    EXPECT_NE(copy.id, "a");
    EXPECT_EQ(copy.schedule[0].routineId, "r0");
    EXPECT_FALSE(copy.schedule[0].workoutId);
    EXPECT_EQ(copy.schedule[1].isMissed, false);
    EXPECT_NE(copy.schedule[0].dayId, "day0");
    view->duplicatePhase();
    view->cancelDuplicate();
    EXPECT_EQ(phases().size(), 3u);
}

TEST_F(ScheduleViewTest, AnInsertedPhaseRowHasItsGridAsItsDelegateIsMade)
{
    open(program({phase("a", scheduleViewDays("r"))}));
    std::vector<bool> gridsAtInsert;
    QObject::connect(view.get(), &QAbstractItemModel::rowsInserted, view.get(), [&](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            gridsAtInsert.push_back(role(row, ScheduleViewViewModel::GridRole).value<QObject *>() != nullptr);
    });
    view->duplicatePhase();
    view->chooseDuplicate(0);
    ASSERT_GT(view->phaseCount(), 1);
    EXPECT_EQ(gridsAtInsert, std::vector<bool>(static_cast<size_t>(view->phaseCount() - 1), true))
        << "the delegate of a row made without its grid binds to null";
}

TEST_F(ScheduleViewTest, AddsANamedPhaseOnly)
{
    ProgramPageState::Options options;
    options.editMode = true;
    open(program({}, {{"templatePhases", {phase("a", scheduleViewDays("r"))}}}), std::move(options));
    view->addPhase();
    ASSERT_TRUE(view->draftOpen());
    view->confirmDraft();
    EXPECT_EQ(view->draftError(), "Please enter a name");
    EXPECT_TRUE(view->draftOpen());
    view->setDraftTitle("Peak");
    view->cancelDraft();
    EXPECT_EQ(view->phaseCount(), 1);
    view->addPhase();
    view->setDraftTitle("Peak");
    view->confirmDraft();
    ASSERT_EQ(view->phaseCount(), 2);
    EXPECT_EQ(phases()[1].title, "Peak");
    EXPECT_EQ(phases()[1].schedule.size(), 7u);
}

TEST_F(ScheduleViewTest, DeletesAndMovesPhases)
{
    open(program({phase("a", scheduleViewDays("r")), phase("b", scheduleViewDays("r")), phase("c", scheduleViewDays("r"))}));
    view->movePhase(0, 2);
    EXPECT_EQ(phases()[1].id, "a");
    view->movePhase(2, 0);
    EXPECT_EQ(phases()[0].id, "c");
    view->deletePhase(1);
    EXPECT_EQ(topTitle(), "Remove this Phase?");
    closeTop(false);
    EXPECT_EQ(phases().size(), 3u);
    view->deletePhase(1);
    closeTop(true);
    ASSERT_EQ(phases().size(), 2u);
    EXPECT_EQ(phases()[1].id, "a");
}

TEST_F(ScheduleViewTest, SkipModeTapJumpsAndEndsTheMode)
{
    open(program({phase("a", scheduleViewDays("rrr")), phase("b", scheduleViewDays("dr-"))},
                 {{"startedAt", fakes.model.now}}));
    state->setSkipToMode(true);
    grid(1).tap(grid(1).startedWeekDay() + 2);
    EXPECT_FALSE(state->skipToMode());
    EXPECT_EQ(state->schedule()->daysSinceStarted, 5) << "the tapped day is today";
    EXPECT_EQ(phases()[0].schedule[2].workoutId, "reset");
    EXPECT_EQ(phases()[1].schedule[1].workoutId, "reset");
    EXPECT_TRUE(previews.empty());
    EXPECT_TRUE(state->hasChanges());
}

TEST_F(ScheduleViewTest, PlansAnEmptyDayInReorderMode)
{
    ProgramPageState::Options options;
    options.reorderMode = true;
    open(program({phase("a", scheduleViewDays("r-"))}), options);
    grid().tap(1);
    EXPECT_EQ(fakes.ui.pickerTitles.size(), 1u);
    EXPECT_TRUE(previews.empty());
    grid().tap(0);
    EXPECT_EQ(previews, std::vector<bool>({false}));

    open(program({phase("a", scheduleViewDays("r-"))}, {{"id", Schedule::kPersonalProgramId}}), options);
    grid().tap(grid().startedWeekDay() + 1);
    EXPECT_EQ(fakes.ui.pickerTitles.size(), 1u);
    EXPECT_EQ(previews, std::vector<bool>({false, false}));
    EXPECT_EQ(state->selectedDay(), (DayPointer{1, 0}));
}

TEST_F(ScheduleViewTest, OffersTheBuilderOnSmallScreensToCoachesOnly)
{
    open(program({phase("a", scheduleViewDays("r"))}));
    EXPECT_FALSE(view->showsScheduleBuilder(1600)) << "no builder, no entry";
    withBuilder = true;
    open(program({phase("a", scheduleViewDays("r"))}));
    EXPECT_TRUE(view->showsScheduleBuilder(1600));
    EXPECT_FALSE(view->showsScheduleBuilder(800));
    coach = true;
    EXPECT_TRUE(view->showsScheduleBuilder(800));
    view->openScheduleBuilder(0, 800);
    EXPECT_EQ(topTitle(), "Schedule Builder not available on small screens");
    EXPECT_TRUE(builderOpened.empty());
    closeTop({});
    view->openScheduleBuilder(0, 1200);
    EXPECT_EQ(builderOpened, std::vector<std::string>({"a"}));
}

TEST_F(ScheduleViewTest, PutsABuilderResultBackByPhaseId)
{
    open(program({phase("a", scheduleViewDays("r")), phase("b", scheduleViewDays("r"))}));
    SchedulePhase built = phases()[1];
    built.title = "Built";
    view->movePhase(1, 0);
    view->applyScheduleBuilderResult("b", built);
    ASSERT_EQ(phases().size(), 2u);
    EXPECT_EQ(phases()[0].title, "Built");
    EXPECT_TRUE(snackbars.empty());
    phases().erase(phases().begin());
    view->applyScheduleBuilderResult("b", built);
    ASSERT_EQ(phases().size(), 2u);
    EXPECT_EQ(phases()[1].title, "Built");
    EXPECT_EQ(snackbars, std::vector<std::string>({"The phase was no longer in the schedule and was added at its end"}));
}

TEST_F(ScheduleViewTest, ShowsTheLegendForWhatThePhaseHolds)
{
    open(program({phase("a", scheduleViewDays("rr")), phase("b", scheduleViewDays("dmo"))}));
    const auto texts = [&](int row) {
        QStringList out;
        for (const QVariant &entry : role(row, ScheduleViewViewModel::LegendRole).toList())
            out.append(entry.toMap().value("text").toString());
        return out;
    };
    EXPECT_EQ(texts(0), QStringList({"Planned Workout", "Rest Day", "Marks current Day"}));
    EXPECT_EQ(texts(1), QStringList({"Planned Workout", "Completed Workout", "Missed Workout", "Off Day", "Rest Day",
                                     "Marks current Day"}));
}

} // namespace
