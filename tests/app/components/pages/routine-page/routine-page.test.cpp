#include "components/pages/routine-page/routine-page.view-model.h"

#include "components/pages/routine-page/finished-workout-status-badge.h"
#include "components/pages/routine-page/routine-meta.h"
#include "components/pages/routine-page/routine-pages.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "components/shared/interactive-anatomy-view/routine-anatomy-view.component.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "models/schedule/schedule.model.h"

#include "app/auto_router/router-fixture.h"
#include "app/blocs/program-page-fixture.h"
#include "app/blocs/routine-page-fakes.h"
#include "support/english-record-texts.h"
#include "support/future-results.h"
#include "support/quiet-routine-page-services.h"
#include "support/schedule-fixture.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::FakePageUi;
using movara::test_support::settled;
using test::localMs;
using test::phaseOf;
using test::startedSchedule;

namespace {

RoutinePtr routineFrom(const std::string &json)
{
    auto routine = std::make_shared<Routine>(Routine::fromJson(Json::parse(json)));
    routine->exerciseStatusGroupId.reset();
    return routine;
}

class FakeProgramPage : public IRoutinePageProgramPage {
public:
    SchedulePtr shown;
    bool reorder = false;
    bool confirm = true;
    int confirmations = 0;
    int scheduled = 0;
    std::optional<ScheduleEntry> day;
    SchedulePtr schedule() const override { return shown; }
    bool isProvisional() const override { return false; }
    QFuture<SchedulePtr> updateSchedule() override { return QtFuture::makeReadyFuture(shown); }
    void initSchedule(const SchedulePtr &schedule) override { shown = schedule; }
    void notifyListeners() override {}
    QFuture<bool> confirmUnsavedChangesBeforeStartWorkout() override
    {
        ++confirmations;
        return QtFuture::makeReadyFuture(confirm);
    }
    bool isReorderMode() const override { return reorder; }
    QFuture<void> onScheduleRoutine() override
    {
        ++scheduled;
        return QtFuture::makeReadyFuture();
    }
    std::optional<ScheduleEntry> selectedScheduleEntry() const override { return day; }
};

class FakeAssistant : public IRoutineAssistantState {
public:
    std::vector<std::pair<std::string, std::string>> ensured;
    void ensureAssistant(const std::string &id, const std::string &welcome, CallFunction call) override
    {
        EXPECT_TRUE(call != nullptr);
        ensured.emplace_back(id, welcome);
    }
};

class RoutinePageTest : public ::testing::Test {
protected:
    test::CentralEuropeanTime zone;
    test::EnglishRecordTexts texts;
    FakePageUi ui;
    FakeAssistant assistant;
    std::map<std::string, RoutinePtr> routines;
    std::map<std::string, SchedulePtr> schedules;
    std::vector<std::string> calls;
    std::vector<std::string> started;
    std::vector<std::string> reports;
    std::map<std::string, User> users;
    bool failLibrary = false;
    RoutinePtr editorResult;
    int closed = 0;
    int routineListsOpened = 0;
    std::vector<std::string> logsOpened;
    RoutinePageState *openedFull = nullptr;

    RoutinePageTest()
    {
        texts.fakes.user = "me";
        texts.fakes.now = localMs(2024, 1, 10, 12);
        routines["R1"] = routineFrom(R"({"id": "R1", "name": "Upper Body", "creatorUid": "me", "exercises": []})");
    }

    RoutinePageViewModel::Services services()
    {
        RoutinePageViewModel::Services s;
        RoutinePageState::Services &st = s.state;
        st.ui = &ui;
        st.getRoutine = [this](const std::string &id, bool, bool) {
            calls.push_back("getRoutine " + id);
            const auto found = routines.find(id);
            return QtFuture::makeReadyFuture(found == routines.end() ? RoutinePtr() : found->second);
        };
        test::setQuietRoutinePageServices(st);
        st.getScheduleStatus = [this](const std::string &id) {
            const auto found = schedules.find(id);
            return QtFuture::makeReadyFuture(found == schedules.end() ? SchedulePtr() : found->second);
        };
        st.startWorkout = [this](Routine routine, const std::optional<std::string> &, const std::optional<SelectedScheduleEntry> &,
                                 bool) {
            started.push_back(routine.id);
            return QtFuture::makeReadyFuture(true);
        };
        st.startFollowAlong = [this](const std::optional<std::string> &, Routine routine,
                                     const std::optional<SelectedScheduleEntry> &, bool) {
            started.push_back("follow-along " + routine.id);
            return QtFuture::makeReadyFuture(true);
        };
        st.reportCaughtException = [this](const std::string &message, const std::string &, bool) { reports.push_back(message); };
        st.nowMs = [this] { return texts.fakes.now; };
        s.getRoutine = [this](const std::string &id, bool ensure) {
            calls.push_back("page getRoutine " + id + (ensure ? " ensure" : ""));
            const auto found = routines.find(id);
            return QtFuture::makeReadyFuture(found == routines.end() ? RoutinePtr() : found->second);
        };
        s.deleteRoutine = [this](const std::string &id) {
            calls.push_back("delete " + id);
            if (failLibrary)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("permission-denied")));
            return QtFuture::makeReadyFuture();
        };
        s.saveRoutine = [this](const RoutinePtr &routine) {
            calls.push_back("save " + routine->id);
            if (failLibrary)
                return QtFuture::makeExceptionalFuture<RoutinePtr>(std::make_exception_ptr(std::runtime_error("unavailable")));
            return QtFuture::makeReadyFuture(routine);
        };
        s.getUser = [this](const std::optional<std::string> &uid) {
            calls.push_back("getUser " + uid.value_or(""));
            const auto found = users.find(uid.value_or(""));
            return QtFuture::makeReadyFuture(found == users.end() ? std::optional<User>() : std::optional<User>(found->second));
        };
        s.assistant = &assistant;
        s.openRoutineList = [this] { ++routineListsOpened; };
        s.openRoutineEditor = [this](const RoutinePtr &routine) {
            calls.push_back("editor " + routine->id);
            return QtFuture::makeReadyFuture(editorResult);
        };
        s.openWorkoutLog = [this](const std::string &id) { logsOpened.push_back(id); };
        s.openFullPage = [this](RoutinePageState &state) { openedFull = &state; };
        s.closePage = [this] { ++closed; };
        return s;
    }

    std::unique_ptr<RoutinePageViewModel> open(RoutinePageViewModel::Inputs inputs)
    {
        auto page = std::make_unique<RoutinePageViewModel>(services(), std::move(inputs));
        drainEvents();
        return page;
    }
    std::unique_ptr<RoutinePageViewModel> openId(const std::string &id, bool compact = false,
                                                 IRoutinePageProgramPage *programPage = nullptr,
                                                 std::optional<ScheduleEntry> day = std::nullopt)
    {
        RoutinePageViewModel::Inputs inputs;
        inputs.routineId = id;
        inputs.isCompact = compact;
        inputs.programPageState = programPage;
        inputs.selectedScheduleEntry = std::move(day);
        return open(std::move(inputs));
    }
    void settle(RoutinePageViewModel &page)
    {
        settled(page.lastAction());
        drainEvents();
    }

    /// A started program of one phase under `id`, and a copy of its day at `index`.
    ScheduleEntry programDay(const std::string &id, const std::string &codes, int index)
    {
        auto schedule = std::make_shared<SequentialSchedule>(startedSchedule({phaseOf(codes)}, localMs(2024, 1, 10, 9), 1));
        schedule->id = id;
        schedule->init();
        schedules[id] = schedule;
        return (*schedule->workingPhases())[0].schedule[static_cast<size_t>(index)];
    }

    static std::vector<std::string> menuKeys(const RoutinePageViewModel &page)
    {
        std::vector<std::string> keys;
        for (const auto &entry : page.menuEntries())
            keys.push_back(entry.toMap().value("key").toString().toStdString());
        return keys;
    }
    static QString menuText(const RoutinePageViewModel &page, const char *key)
    {
        for (const auto &entry : page.menuEntries())
            if (entry.toMap().value("key").toString() == QLatin1String(key))
                return entry.toMap().value("text").toString();
        return {};
    }
};

TEST_F(RoutinePageTest, UnknownIdShowsNotFoundAndLeadsToTheRoutineList)
{
    RoutinePageViewModel::Inputs inputs;
    inputs.routineId = "gone";
    RoutinePageViewModel::Services s = services();
    // The back end answers later, as it does.
    auto answer = std::make_shared<QPromise<RoutinePtr>>();
    answer->start();
    s.state.getRoutine = [answer](const std::string &, bool, bool) { return answer->future(); };
    auto page = std::make_unique<RoutinePageViewModel>(std::move(s), std::move(inputs));
    QSignalSpy changes(page.get(), &RoutinePageViewModel::contentChanged);
    drainEvents();
    EXPECT_TRUE(page->isPlaceholder());
    answer->addResult(RoutinePtr());
    answer->finish();
    drainEvents();

    EXPECT_TRUE(page->isNotFound());
    EXPECT_GE(changes.count(), 1);
    page->findOtherWorkouts();
    EXPECT_EQ(routineListsOpened, 1);
}

TEST_F(RoutinePageTest, RoutePathOpensThePageOfItsId)
{
    movara::test_support::AppTableFixture app;
    // By its path the page opens above the tab shell, which asks for an account.
    app.session.signInAsClient();
    PageCatalog catalog = movara::test_support::standInCatalog();
    routinepage::addRoutinePages(catalog, [this] { return services(); });
    AppRouter router(app.globals, app.edition, app.session, catalog);
    const auto shownModel = [&router] {
        drainEvents();
        return qobject_cast<RoutinePageViewModel *>(
            router.navigator()->top()->properties().value("model").value<QObject *>());
    };

    ASSERT_TRUE(router.navigate(std::string("/content/routines/gone")));
    RoutinePageViewModel *model = shownModel();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isNotFound());

    ASSERT_TRUE(router.navigate(std::string("/content/routines/R1")));
    model = shownModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->title(), "Upper Body");
    EXPECT_TRUE(model->showStartButton());
    EXPECT_FALSE(model->isCompact());
}

TEST_F(RoutinePageTest, SkeletonIdLoadsNothingAndKeepsThePlaceholder)
{
    auto page = openId("skeleton");
    EXPECT_TRUE(page->isPlaceholder());
    EXPECT_FALSE(page->isNotFound());
    EXPECT_TRUE(calls.empty());
    // The placeholder has no author to load and no exercises to start.
    EXPECT_FALSE(page->showAuthor());
}

TEST_F(RoutinePageTest, SeededRoutineShowsItsTitleBlock)
{
    routines["R2"] = routineFrom(R"({"id": "R2", "name": "Legs", "workoutType": "FOLLOW_ALONG", "isOffDay": true,
        "description": "Plain", "descriptionMarkdown": "**Bold**", "exercises": []})");
    auto page = openId("R2");
    ASSERT_FALSE(page->isPlaceholder());
    EXPECT_EQ(page->title(), "Legs");
    EXPECT_EQ(page->overline(), "FOLLOW ALONG");
    EXPECT_EQ(page->descriptionText(), "**Bold**");
    EXPECT_TRUE(page->isFollowAlong());
    ASSERT_FALSE(page->chips().isEmpty());
    EXPECT_EQ(page->chips().first().value<RoutineChip>().text, "Off-Day");
}

struct FormCase {
    const char *tag;
    bool compact;
    bool generated;
    bool programId;
    bool start, assistant, edit;
};
class RoutinePageForms : public RoutinePageTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(RoutinePageForms, ShowTheirActions)
{
    const FormCase c = GetParam();
    Json json = {{"id", "R3"}, {"name", "Day"}, {"exercises", Json::array()}};
    if (c.generated)
        json["isGeneratedRoutine"] = true;
    if (c.programId)
        json["programId"] = "p1";
    routines["R3"] = routineFrom(json.dump());
    auto page = openId("R3", c.compact);
    EXPECT_EQ(page->showStartButton(), c.start);
    EXPECT_EQ(page->showAssistantButton(), c.assistant);
    EXPECT_EQ(page->showEditAction(), c.edit);
}

INSTANTIATE_TEST_SUITE_P(, RoutinePageForms,
                         ::testing::Values(FormCase{"full", false, false, false, true, true, true},
                                           FormCase{"compact", true, false, false, false, false, false},
                                           FormCase{"generatedProgramRoutine", false, true, true, true, false, false},
                                           FormCase{"generatedWithoutProgram", false, true, false, true, true, true},
                                           FormCase{"programRoutineNotGenerated", false, false, true, true, true, true}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(RoutinePageLayout, WidthRules)
{
    EXPECT_TRUE(RoutinePageViewModel::usesCollapsingHeader(900));
    EXPECT_TRUE(RoutinePageViewModel::usesCollapsingHeader(1199));
    EXPECT_FALSE(RoutinePageViewModel::usesCollapsingHeader(1200));
    EXPECT_FALSE(RoutinePageViewModel::usesSideColumn(991));
    EXPECT_TRUE(RoutinePageViewModel::usesSideColumn(992));
}

TEST_F(RoutinePageTest, PersonalProgramMenuHoldsOnlyMarkAndOpen)
{
    const ScheduleEntry day = programDay(Schedule::kPersonalProgramId, "WW", 0);
    routines["R1"]->programId = Schedule::kPersonalProgramId;
    auto page = openId("R1", true, nullptr, day);
    EXPECT_EQ(menuKeys(*page), (std::vector<std::string>{"mark_completed", "fullscreen"}));

    const ScheduleEntry other = programDay("s2", "WW", 0);
    auto otherPage = openId("R1", true, nullptr, other);
    EXPECT_EQ(menuKeys(*otherPage), (std::vector<std::string>{"mark_completed", "edit", "remove", "fullscreen"}));
}

TEST_F(RoutinePageTest, MarkCompletedTogglesTheDayAndTheBadge)
{
    const ScheduleEntry day = programDay("s1", "WW", 1);
    auto page = openId("R1", true, nullptr, day);
    EXPECT_EQ(menuText(*page, "mark_completed"), "Mark Completed");
    EXPECT_FALSE(page->dayBadge().visible());

    page->menuAction("mark_completed");
    EXPECT_EQ(menuText(*page, "mark_completed"), "Mark Uncompleted");
    EXPECT_EQ(page->dayBadge().kind, FinishedWorkoutStatusBadge::Skipped);

    page->menuAction("mark_completed");
    EXPECT_EQ(menuText(*page, "mark_completed"), "Mark Completed");
    EXPECT_FALSE(page->dayBadge().visible());
}

TEST_F(RoutinePageTest, AdjustmentOptionsOnlyForASelectedDayOfAnAdjustableProgram)
{
    const ScheduleEntry day = programDay("s1", "WW", 1);
    EXPECT_FALSE(openId("R1", true, nullptr, day)->showsAdjustmentOptions()) << "a library routine";
    routines["R1"]->programId = Schedule::kPersonalProgramId;
    EXPECT_FALSE(openId("R1")->showsAdjustmentOptions()) << "no day selected";
    EXPECT_TRUE(openId("R1", true, nullptr, day)->showsAdjustmentOptions());
    routines["R1"]->isAdjustable = false;
    EXPECT_FALSE(openId("R1", true, nullptr, day)->showsAdjustmentOptions());
    routines["R1"]->isAdjustable.reset();
    routines["R1"]->isOffDay = true;
    EXPECT_FALSE(openId("R1", true, nullptr, day)->showsAdjustmentOptions());
}

TEST_F(RoutinePageTest, SwapOnlyInReorderModeOfAnotherProgram)
{
    FakeProgramPage program;
    program.shown = std::make_shared<SequentialSchedule>(startedSchedule({phaseOf("WW")}, localMs(2024, 1, 10, 9), 1));
    program.shown->id = "s1";
    auto page = openId("R1", true, &program);
    EXPECT_FALSE(page->showSwap());
    program.reorder = true;
    EXPECT_TRUE(page->showSwap());

    page->swap();
    settle(*page);
    EXPECT_EQ(program.scheduled, 1);
    EXPECT_EQ(closed, 1);

    program.shown->id = Schedule::kPersonalProgramId;
    EXPECT_FALSE(page->showSwap());
    auto full = openId("R1", false, &program);
    program.shown->id = "s1";
    EXPECT_FALSE(full->showSwap());
}

TEST_F(RoutinePageTest, StartSettlesTheProgramFirst)
{
    FakeProgramPage program;
    program.confirm = false;
    auto page = openId("R1", false, &program);
    page->start();
    settle(*page);
    EXPECT_EQ(program.confirmations, 1);
    EXPECT_TRUE(started.empty());

    program.confirm = true;
    page->start();
    settle(*page);
    settled(page->state().lastStart());
    drainEvents();
    EXPECT_EQ(started, std::vector<std::string>{"R1"});

    auto alone = openId("R1");
    alone->start();
    settle(*alone);
    settled(alone->state().lastStart());
    drainEvents();
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(RoutinePageTest, StartingFromAProgramDayWithUnsavedEditsAsksToSaveThemFirst)
{
    programDay("P1", "RR.", 0);
    movara::test_support::ProgramPageFakes fakes;
    fakes.model.user = "me";
    fakes.uid = "me";
    auto program = std::make_shared<SequentialSchedule>(*schedules["P1"]);
    program->uid = "me";
    auto programPage = fakes.make({.originalSchedule = program});
    programPage->schedule()->title = "Edited";
    programPage->notifyListeners();
    auto page = openId("R1", false, programPage.get());

    fakes.ui.presses = {""};
    page->start();
    settle(*page);
    EXPECT_EQ(fakes.ui.titles(), std::vector<std::string>{"<program.unsavedChangesDialog.title>"});
    EXPECT_TRUE(started.empty()) << "leaving the question open starts nothing";

    fakes.ui.presses = {"<app.general.save>"};
    page->start();
    settle(*page);
    settled(page->state().lastStart());
    drainEvents();
    ASSERT_EQ(fakes.stores.size(), 1u);
    EXPECT_EQ(fakes.stores[0]->title, "Edited");
    EXPECT_EQ(started, std::vector<std::string>{"R1"});
    EXPECT_TRUE(fakes.ui.closedWith.empty()) << "the program page stays under the workout";
}

TEST_F(RoutinePageTest, GeneratorRoutineLeavesAndRejoinsTheLibrary)
{
    routines["G"] = routineFrom(R"({"id": "G", "name": "Generated", "isStandaloneWorkoutGenerator": true, "exercises": []})");
    auto page = openId("G");
    ASSERT_TRUE(page->showLibraryCard());
    EXPECT_EQ(page->libraryText(), "Workout saved to library");
    EXPECT_EQ(page->libraryActionText(), "Remove");

    page->toggleLibrary();
    settle(*page);
    EXPECT_FALSE(page->savedInLibrary());
    EXPECT_EQ(page->libraryText(), "Workout not saved in library");
    EXPECT_EQ(page->libraryActionText(), "Save");

    page->toggleLibrary();
    settle(*page);
    EXPECT_TRUE(page->savedInLibrary());
    EXPECT_EQ(page->libraryText(), "Workout saved to library");
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), (std::vector<std::string>{"delete G", "save G"}));
}

TEST_F(RoutinePageTest, FailedLibraryChangeShowsTheErrorAndKeepsTheFlag)
{
    routines["G"] = routineFrom(R"({"id": "G", "name": "Generated", "isStandaloneWorkoutGenerator": true, "exercises": []})");
    auto page = openId("G");
    failLibrary = true;
    page->toggleLibrary();
    settle(*page);
    EXPECT_TRUE(page->savedInLibrary());
    EXPECT_EQ(ui.errors, std::vector<std::string>{"permission-denied"});
    EXPECT_EQ(reports, std::vector<std::string>{"Error deleting routine"});

    failLibrary = false;
    page->toggleLibrary();
    settle(*page);
    failLibrary = true;
    page->toggleLibrary();
    settle(*page);
    EXPECT_FALSE(page->savedInLibrary());
    EXPECT_EQ(reports.back(), "Error saving routine");
    EXPECT_EQ(ui.errors.back(), "unavailable");
}

TEST_F(RoutinePageTest, AuthorLineOnlyForOtherUsersRoutines)
{
    users["coach"] = User{};
    users["coach"].uid = "coach";
    users["coach"].username = "Coach Kim";
    users["quiet"] = User{};
    users["quiet"].uid = "quiet";
    routines["C"] = routineFrom(R"({"id": "C", "name": "By coach", "creatorUid": "coach", "exercises": []})");
    routines["Q"] = routineFrom(R"({"id": "Q", "name": "By quiet", "creatorUid": "quiet", "exercises": []})");
    routines["U"] = routineFrom(R"({"id": "U", "name": "Unknown author", "creatorUid": "nobody", "exercises": []})");
    routines["N"] = routineFrom(R"({"id": "N", "name": "No creator", "exercises": []})");

    EXPECT_FALSE(openId("R1")->showAuthor()); // the signed-in user's own
    EXPECT_FALSE(openId("N")->showAuthor());
    EXPECT_FALSE(openId("U")->showAuthor());
    auto coach = openId("C");
    EXPECT_TRUE(coach->showAuthor());
    EXPECT_EQ(coach->authorName(), "Coach Kim");
    EXPECT_EQ(openId("Q")->authorName(), " - ");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getUser me"), 0);
}

TEST_F(RoutinePageTest, EditorResultReachesThisAndTheHandingPage)
{
    auto opener = openId("R1");
    RoutinePageViewModel::Inputs inputs;
    inputs.routinePageState = &opener->state();
    auto page = open(std::move(inputs));
    ASSERT_EQ(page->routine(), opener->routine());

    editorResult = routineFrom(R"({"id": "R1", "name": "Renamed", "exercises": []})");
    page->edit();
    settle(*page);
    EXPECT_EQ(page->title(), "Renamed");
    EXPECT_EQ(opener->title(), "Renamed");

    // The handed state outlives this page and is not disposed by it.
    page.reset();
    EXPECT_FALSE(opener->state().disposed());
}

TEST_F(RoutinePageTest, EditorThatDeletedTheRoutineClosesThePage)
{
    auto page = openId("R1");
    editorResult = nullptr;
    page->edit();
    settle(*page);
    EXPECT_EQ(closed, 0); // still there

    routines.erase("R1");
    page->edit();
    settle(*page);
    EXPECT_EQ(closed, 1);
}

TEST_F(RoutinePageTest, OwnEditFlowReplacesTheEditor)
{
    RoutinePageViewModel::Inputs inputs;
    inputs.routineId = "R1";
    inputs.isCompact = true;
    int edits = 0;
    inputs.onEdit = [&edits] {
        ++edits;
        return QtFuture::makeReadyFuture(routineFrom(R"({"id": "R1", "name": "From program", "exercises": []})"));
    };
    bool cleared = false;
    inputs.onClear = [&cleared] { cleared = true; };
    auto page = open(std::move(inputs));
    page->menuAction("edit");
    settle(*page);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(page->title(), "From program");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "editor R1"), 0);
    page->menuAction("remove");
    EXPECT_TRUE(cleared);
    page->menuAction("fullscreen");
    EXPECT_EQ(openedFull, &page->state());
}

TEST_F(RoutinePageTest, FullPageFromThePreviewKeepsTheRoutineAndDay)
{
    const ScheduleEntry day = programDay("s1", "WW", 0);
    auto preview = openId("R1", true, nullptr, day);
    preview->menuAction("fullscreen");
    ASSERT_EQ(openedFull, &preview->state());
    EXPECT_EQ(closed, 1) << "the sheet makes way for the full page";

    RoutinePageViewModel::Inputs inputs;
    inputs.routinePageState = openedFull;
    auto full = open(std::move(inputs));
    EXPECT_EQ(full->title(), "Upper Body");
    EXPECT_TRUE(full->showStartButton());
    ASSERT_TRUE(full->state().selectedScheduleEntry());
    EXPECT_EQ(full->state().selectedScheduleEntry()->dayId, day.dayId);
    EXPECT_TRUE(full->state().program());
}

TEST_F(RoutinePageTest, AssistantKnowsTheRoutineAndRefreshesItAfterWorkoutChanges)
{
    auto page = openId("R1");
    ASSERT_EQ(assistant.ensured.size(), 1u);
    EXPECT_EQ(assistant.ensured[0].first, "routine-assistant");
    EXPECT_EQ(assistant.ensured[0].second.rfind("👋 I'm here to help you build this workout.", 0), 0u);
    EXPECT_EQ(page->assistantContext(),
              "User is currently viewing the workout with id R1 and name Upper Body. Unless user specifies specifically "
              "to create a new workout, edit this existing workout with update_workout tool calls.");
    EXPECT_EQ(page->assistantLabel(), "Context aware of routine Upper Body");

    routines["R1"] = routineFrom(R"({"id": "R1", "name": "Upper Body v2", "exercises": []})");
    ChatMessage chat;
    chat.text = "Done";
    page->onAssistantMessage(chat);
    settle(*page);
    EXPECT_EQ(page->title(), "Upper Body");

    chat.toolCalls = std::vector<Json>{Json{{"name", "update_workout"}}};
    ASSERT_TRUE(chat.isWorkout());
    page->onAssistantMessage(chat);
    settle(*page);
    EXPECT_EQ(page->title(), "Upper Body v2");
    EXPECT_EQ(calls.back(), "page getRoutine R1 ensure");
}

// The exercise list.

class RoutineExerciseListTest : public RoutinePageTest {
protected:
    RoutineExerciseListModel list;

    std::vector<int> kinds() const
    {
        std::vector<int> out;
        for (int row = 0; row < list.rowCount(); ++row)
            out.push_back(list.data(list.index(row), RoutineExerciseListModel::KindRole).toInt());
        return out;
    }
    int dividerRow() const
    {
        for (int row = 0; row < list.rowCount(); ++row)
            if (list.data(list.index(row), RoutineExerciseListModel::DividerBeforeRole).toBool())
                return row;
        return -1;
    }
};

TEST_F(RoutineExerciseListTest, HidesReplacedAndPutsTheDividerAboveTheFirstShownOptional)
{
    list.setRoutine(routineFrom(R"({"id": "L", "name": "List", "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "Squat"},
        {"type": "BASE_EXERCISE", "id": "b", "name": "Old curl", "isReplaced": true, "isOptional": true},
        {"type": "SUPERSET_EXERCISE", "id": "w", "name": "Warm-up", "isWarmup": true, "exercises": []},
        {"type": "BASE_EXERCISE", "id": "c", "name": "Curl", "isOptional": true},
        {"type": "BASE_EXERCISE", "id": "d", "name": "Calf raise", "isOptional": true},
        {"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "exercises": []},
        {"type": "EMOM_TYPE", "id": "e", "name": "Dip"}]})"));
    using M = RoutineExerciseListModel;
    EXPECT_EQ(kinds(), (std::vector<int>{M::BaseExercise, M::WarmupSuperset, M::BaseExercise, M::BaseExercise, M::Superset,
                                         M::NotImplemented}));
    EXPECT_EQ(dividerRow(), 2);
    EXPECT_FALSE(list.isEmpty());

    list.setRoutine(routineFrom(R"({"id": "E", "name": "Empty", "exercises": []})"));
    EXPECT_TRUE(list.hasRoutine());
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(dividerRow(), -1);
    list.setRoutine(nullptr);
    EXPECT_FALSE(list.hasRoutine());
    EXPECT_FALSE(list.isEmpty());
}

TEST_F(RoutineExerciseListTest, KeepsAtMostOneEntryOpen)
{
    list.setRoutine(routineFrom(R"({"id": "L", "name": "List", "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "Squat"},
        {"type": "BASE_EXERCISE", "id": "b", "name": "Press"}]})"));
    const auto expanded = [this](int row) { return list.data(list.index(row), RoutineExerciseListModel::ExpandedRole).toBool(); };

    list.onSelectExercise(0);
    EXPECT_TRUE(expanded(0));
    list.onSelectExercise(1);
    EXPECT_FALSE(expanded(0));
    EXPECT_TRUE(expanded(1));
    list.onSelectExercise(1, false); // the preview asks to stay open
    EXPECT_TRUE(expanded(1));
    list.onSelectExercise(1, true);
    EXPECT_EQ(list.openedPosition(), -1);
    list.onSelectExercise(0);
    list.onSelectExercise(0); // no flag closes
    EXPECT_EQ(list.openedPosition(), -1);

    // A changed routine keeps the opened position.
    list.onSelectExercise(1);
    list.setRoutine(routineFrom(R"({"id": "L", "name": "List", "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "Squat"}, {"type": "BASE_EXERCISE", "id": "c", "name": "Row"}]})"));
    EXPECT_TRUE(expanded(1));
}

// The title block.

TEST_F(RoutinePageTest, OverlineFallsBackToTheWorkoutType)
{
    EXPECT_EQ(routineOverline(*routineFrom(R"({"id": "a", "name": "A"})")), "SETS'N'REPS WORKOUT");
    EXPECT_EQ(routineOverline(*routineFrom(R"({"id": "a", "name": "A", "workoutType": "CIRCUIT"})")), "CIRCUIT WORKOUT");
    EXPECT_EQ(routineOverline(*routineFrom(R"({"id": "a", "name": "A", "subtitle": "Week 1"})")), "WEEK 1");
    EXPECT_EQ(routineDescriptionText(*routineFrom(R"({"id": "a", "name": "A", "descriptionMarkdown": "**x**"})")), "");
    EXPECT_EQ(routineDescriptionText(*routineFrom(R"({"id": "a", "name": "A", "description": "Plain"})")), "Plain");
}

TEST_F(RoutinePageTest, ChipRowsOfThePageAndTheHorizontalCard)
{
    // 5 March 2024, noon in Central Europe.
    const int64_t created = localMs(2024, 3, 5, 12);
    Json json = {{"id", "m"},         {"name", "Manual"},       {"routineOrigin", "manual"}, {"createdAt", created},
                 {"workoutType", "CIRCUIT"}, {"isOffDay", true}, {"courseType", {{"name", "Yoga"}}}};
    auto routine = routineFrom(json.dump());
    const auto texts = [](const std::vector<RoutineChip> &chips) {
        std::vector<std::string> out;
        for (const auto &chip : chips)
            out.push_back(chip.text.toStdString());
        return out;
    };
    const auto page = routineMetaChips(*routine, RoutineMetaSwitches::routinePage());
    EXPECT_EQ(texts(page), (std::vector<std::string>{"Off-Day", "Yoga"}));
    EXPECT_TRUE(page[0].helpText.startsWith("An Off-day, is a rest day"));
    EXPECT_EQ(texts(routineMetaChips(*routine, RoutineMetaSwitches::horizontalCard())),
              (std::vector<std::string>{"Yoga", "Manual", "05.03.2024", "Circuit"}));

    json["routineOrigin"] = "generated";
    EXPECT_EQ(texts(routineMetaChips(*routineFrom(json.dump()), RoutineMetaSwitches::horizontalCard())),
              (std::vector<std::string>{"Yoga", "Generated", "Circuit"}));
    json["isStandaloneWorkoutGenerator"] = true;
    json["routineOrigin"] = "OnDemand";
    EXPECT_EQ(texts(routineMetaChips(*routineFrom(json.dump()), RoutineMetaSwitches::horizontalCard())),
              (std::vector<std::string>{"Yoga", "On Demand", "Circuit"}));
}

// The day status badge.

struct BadgeCase {
    const char *tag;
    std::optional<std::string> workoutId;
    std::optional<int64_t> finishedAt;
    std::optional<bool> isMissed;
    FinishedWorkoutStatusBadge::Kind kind;
    const char *title;
    const char *dateLine;
    bool opensLog;
};
class DayStatusBadge : public ::testing::TestWithParam<BadgeCase> {
protected:
    test::CentralEuropeanTime zone;
    test::EnglishRecordTexts texts;
};

TEST_P(DayStatusBadge, ShowsTheDaysStatus)
{
    const BadgeCase c = GetParam();
    ScheduleEntry day;
    day.workoutId = c.workoutId;
    day.finishedAt = c.finishedAt;
    day.isMissed = c.isMissed;
    const auto badge = FinishedWorkoutStatusBadge::of(day);
    EXPECT_EQ(badge.kind, c.kind);
    EXPECT_EQ(badge.title, c.title);
    EXPECT_EQ(badge.dateLine, c.dateLine);
    EXPECT_EQ(badge.opensLog, c.opensLog);
    EXPECT_EQ(badge.markCompletedText.isEmpty(), c.kind != FinishedWorkoutStatusBadge::Missed);
}

INSTANTIATE_TEST_SUITE_P(
    , DayStatusBadge,
    ::testing::Values(
        BadgeCase{"finishedWithDate", "w1", localMs(2024, 3, 5, 18), std::nullopt, FinishedWorkoutStatusBadge::Finished,
                  "Workout Finished", "05.03.2024 - View Logs", true},
        BadgeCase{"finishedWithoutDate", "w1", std::nullopt, false, FinishedWorkoutStatusBadge::Finished, "Workout Finished", "",
                  true},
        BadgeCase{"skipped", "reset", localMs(2024, 3, 5, 18), std::nullopt, FinishedWorkoutStatusBadge::Skipped,
                  "Workout Skipped", "", false},
        BadgeCase{"missed", std::nullopt, std::nullopt, true, FinishedWorkoutStatusBadge::Missed, "Missed Workout", "", false},
        BadgeCase{"missedMarkerWithoutFlag", "missed", std::nullopt, std::nullopt, FinishedWorkoutStatusBadge::Missed,
                  "Missed Workout", "", false},
        BadgeCase{"open", std::nullopt, std::nullopt, false, FinishedWorkoutStatusBadge::Hidden, "", "", false}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(RoutinePageTest, FinishedDayOpensItsLog)
{
    ScheduleEntry day = programDay("s1", "WW", 0);
    day.workoutId = "w7";
    auto page = openId("R1", false, nullptr, day);
    page->openDayLog();
    EXPECT_EQ(logsOpened, std::vector<std::string>{"w7"});
}

} // namespace

// The state fills the shown routine's exercises in place after the page first showed it; the full-screen map
// follows, and keeps itself (with its filter and selection) while what it draws stays the same.
TEST_F(RoutinePageTest, TheMuscleMapFollowsExercisesFilledInPlace)
{
    routines["R5"] = routineFrom(R"({"id": "R5", "name": "Pull", "exercises": [
        {"type": "BASE_EXERCISE", "id": "e1", "presetId": "p1", "name": "Row", "sets": 3}]})");
    auto page = openId("R5");
    RoutineAnatomyViewModel *before = page->routineAnatomy();
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->state()->primaryMuscleGroupVolume().empty());

    routines["R5"]->getCurrentBaseExercises().front()->muscleGroups = std::vector<std::string>{"Lat"};
    page->state().setRoutine(routines["R5"]);
    drainEvents();
    RoutineAnatomyViewModel *filled = page->routineAnatomy();
    ASSERT_TRUE(filled);
    EXPECT_NE(filled, before);
    EXPECT_EQ(filled->state()->primaryMuscleGroupVolume().count("Lat"), 1u);
    EXPECT_DOUBLE_EQ(filled->state()->primaryMuscleGroupVolume().at("Lat"), 3);

    page->state().setRoutine(routines["R5"]);
    drainEvents();
    EXPECT_EQ(page->routineAnatomy(), filled) << "nothing changed: the map stays";
}

// The swap routes opened by a location: with a link, the routine's page with the linked exercise's swap over
// it, as that exercise's preview opens it; without one, the page that says where the swap starts.
class RoutineSwapRouteTest : public RoutinePageTest {
protected:
    movara::test_support::AppTableFixture app;
    PageCatalog catalog = movara::test_support::standInCatalog();
    std::vector<std::string> swapsOpened;
    int routineListsLed = 0;
    int left = 0;

    RoutineSwapRouteTest()
    {
        app.session.signInAsClient();
        // Three phases; the routine R runs on the first day of P2, and its exercises train push, pull and squat.
        routines["R"] = routineFrom(R"({"id": "R", "name": "Day", "programId": "S", "phaseId": "P2", "exercises": [
            {"type": "BASE_EXERCISE", "id": "plain", "name": "Curl"},
            {"type": "BASE_EXERCISE", "id": "fixed", "name": "Plank", "disableReplaceExercise": true},
            {"type": "BASE_EXERCISE", "id": "pushes", "name": "Push-up", "mainAbility": "push"},
            {"type": "BASE_EXERCISE", "id": "pulls", "name": "Row", "mainAbility": "pull"}]})");
        std::vector<SchedulePhase> phases{test::phaseOf("A", "P1"), test::phaseOf("R", "P2"), test::phaseOf("C", "P3")};
        phases[1].abilityConfig = AbilityConfigGroup::fromJson(Json::parse(
            R"({"key": "g", "categories": [{"abilities": [{"key": "pull", "name": "Horizontal Pull"}]}]})"));
        auto program = std::make_shared<SequentialSchedule>(test::startedSchedule(std::move(phases), 0));
        program->id = "S";
        program->programConfig = ProgramConfig::fromJson(Json::parse(
            R"({"categories": [{"abilities": [{"key": "push", "name": "Push", "selectedOptions": {"default": ["pushup"]}}]}]})"));
        schedules["S"] = program;

        const auto swapServices = [this] {
            RoutinePageViewModel::Services s = services();
            s.openSwapAbilityExercise = [this](const std::vector<AbilityConfig> &configs, std::vector<std::string>,
                                               RoutinePageViewModel::Services::AbilitySwapApply) {
                swapsOpened.push_back("ability " + configs.at(0).key.value_or(""));
            };
            s.openSwapProgramExercise = [this](const ProgramAbility &ability, std::vector<std::string>, const std::string &variantKey,
                                               const SchedulePtr &) {
                swapsOpened.push_back("program " + ability.key.value_or("") + " " + variantKey);
                return QtFuture::makeReadyFuture(std::optional<RoutinePageViewModel::Services::SwappedProgramAbility>());
            };
            return s;
        };
        const std::pair<const char *, RoutineSwapKind> routes[] = {{"SwapExerciseRoutineRoute", RoutineSwapKind::exercise},
                                                                   {"SwapAbilityExerciseRoute", RoutineSwapKind::ability},
                                                                   {"SwapProgramExerciseRoute", RoutineSwapKind::program}};
        for (const auto &route : routes)
            catalog.add({route.first, [this, kind = route.second, swapServices](const RouteData &data) {
                             return routinepage::swapRoutePage(data, kind, swapServices,
                                                               {[this] { ++routineListsLed; }, [this] { ++left; }});
                         }});
    }

    QObject *shownModel(AppRouter &router) const
    {
        drainEvents();
        return router.navigator()->top()->properties().value("model").value<QObject *>();
    }
};

struct SwapLinkCase {
    const char *name;
    const char *location;
    /// What opened: "replace" for the library swap over the page, else the dialog's call; empty for none.
    const char *opened;
};

class RoutineSwapLinks : public RoutineSwapRouteTest, public ::testing::WithParamInterface<SwapLinkCase> {};

TEST_P(RoutineSwapLinks, OpenTheLinkedExercisesSwapOverItsRoutine)
{
    const SwapLinkCase &c = GetParam();
    AppRouter router(app.globals, app.edition, app.session, catalog);
    ASSERT_TRUE(router.navigate(std::string(c.location)));
    auto *page = qobject_cast<RoutinePageViewModel *>(shownModel(router));
    ASSERT_NE(page, nullptr) << "the routine's real page, not a stand-in";
    EXPECT_EQ(page->title(), "Day");
    // The page stands for the routine's day, which a swap that regenerates the program leads to the new routine.
    const auto &day = page->state().selectedScheduleEntry();
    ASSERT_TRUE(day);
    EXPECT_EQ(day->routineId, "R");
    EXPECT_EQ(day->phaseIndex, 1);
    EXPECT_EQ(day->entryIndex, 0);
    const std::string opened = page->swapExercisePage() ? "replace" : (swapsOpened.empty() ? "" : swapsOpened.front());
    EXPECT_EQ(opened, c.opened);
    EXPECT_LE(swapsOpened.size(), 1u) << "the swap opens once";
    if (opened.empty())
        EXPECT_EQ(page->snackbars()->message(), "This exercise can't be swapped this way. Open it in the list to see how it can be changed.");
    else
        EXPECT_EQ(page->snackbars()->message(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , RoutineSwapLinks,
    ::testing::Values(
        SwapLinkCase{"replacePlain", "/workout/swap/exercise?routineId=R&exerciseId=plain", "replace"},
        SwapLinkCase{"replaceNotAllowed", "/workout/swap/exercise?routineId=R&exerciseId=fixed", ""},
        // An exercise that an ability governs is swapped through its ability, never replaced from the library.
        SwapLinkCase{"replaceGoverned", "/workout/swap/exercise?routineId=R&exerciseId=pushes", ""},
        SwapLinkCase{"phasesAbility", "/workout/swap/ability?routineId=R&exerciseId=pulls", "ability pull"},
        SwapLinkCase{"phasesAbilityOfAProgramAbility", "/workout/swap/ability?routineId=R&exerciseId=pushes", ""},
        SwapLinkCase{"programAbility", "/workout/swap/program?routineId=R&exerciseId=pushes", "program push default"},
        SwapLinkCase{"programAbilityOfAPhase", "/workout/swap/program?routineId=R&exerciseId=pulls", ""},
        SwapLinkCase{"unknownExercise", "/workout/swap/program?routineId=R&exerciseId=gone", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RoutineSwapRouteTest, AnUnknownRoutineShowsTheRoutinesNotFoundPage)
{
    AppRouter router(app.globals, app.edition, app.session, catalog);
    ASSERT_TRUE(router.navigate(std::string("/workout/swap/exercise?routineId=gone&exerciseId=plain")));
    auto *page = qobject_cast<RoutinePageViewModel *>(shownModel(router));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isNotFound());
    EXPECT_EQ(page->snackbars()->message(), "") << "the not-found page says it already";
}

TEST_F(RoutineSwapRouteTest, WithoutALinkEachRouteSaysWhereItsSwapStartsAndLeadsThere)
{
    AppRouter router(app.globals, app.edition, app.session, catalog);
    const std::pair<const char *, const char *> cases[] = {
        {"/workout/swap/exercise", "To replace an exercise, open a routine"},
        {"/workout/swap/ability", "tap \"Replace Exercise\" next to \"From Movement Pattern\""},
        // A link missing its exercise names nothing to swap either.
        {"/workout/swap/program?routineId=R", "tap \"Swap Exercise\" next to \"From Movement Pattern\""}};
    for (const auto &[location, message] : cases) {
        ASSERT_TRUE(router.navigate(std::string(location))) << location;
        auto *hint = qobject_cast<SwapRouteHintPageViewModel *>(shownModel(router));
        ASSERT_NE(hint, nullptr) << location << ": the hint page, not a stand-in";
        EXPECT_TRUE(hint->message().contains(QLatin1String(message))) << hint->message().toStdString();
        EXPECT_FALSE(hint->title().isEmpty());
    }
    auto *hint = qobject_cast<SwapRouteHintPageViewModel *>(shownModel(router));
    hint->openRoutines();
    hint->leave();
    EXPECT_EQ(routineListsLed, 1);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(calls.empty()) << "no routine is loaded for a link without its exercise";
}
