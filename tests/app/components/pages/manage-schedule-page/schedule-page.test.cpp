#include "components/pages/manage-schedule-page/schedule-page.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "app/auto_router/router-fixture.h"
#include "auto_router/client-routes.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/manage-schedule-page/schedule-pages.h"
#include "components/content-cards/program-day-host.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/chat-message.model.h"
#include "support/dialog-answers.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A started program of alice with one phase of a workout, a rest day and another workout.
Json schedulePageProgram(const std::string &id, Json extra = Json::object())
{
    Json schedule = {{"id", id},
                     {"title", "Strength Block"},
                     {"uid", "alice"},
                     {"questionnaire", {{"goal", "strength"}}},
                     {"phases", {phase("a", {day("r1"), day(std::nullopt), day("r2")})}}};
    schedule.update(extra);
    return schedule;
}

/// The schedule page over the program page fakes, on a real dialog stack: every question is answered by
/// closing its dialog as the user would.
class SchedulePageTest : public ::testing::Test {
protected:
    SchedulePageTest() : dialogs(stack, Texts::instance(), DialogRoutes{}) {}

    SchedulePageViewModel::Services services()
    {
        SchedulePageViewModel::Services s;
        s.makeState = [this](ProgramPageState::Options options) { return fakes.make(std::move(options)); };
        s.dialogs = &dialogs;
        s.showSnackbar = [this](const QString &message) { fakes.events.push_back("snackbar " + message.toStdString()); };
        s.closePage = [this] { fakes.events.push_back("leave"); };
        s.runQuestionnaire = [this](const std::optional<std::string> &uid, const std::optional<Json> &questionnaire) {
            questionnaireRuns.push_back({uid, questionnaire});
            return QtFuture::makeReadyFuture(questionnaireMakesProgram);
        };
        s.goHome = [this] { fakes.events.push_back("home"); };
        s.isCoachingPlatform = [this] { return fakes.coachingPlatform; };
        s.getScheduleStatus = [this](const std::string &id) {
            const auto found = fakes.storedSchedules.find(id);
            return QtFuture::makeReadyFuture(found == fakes.storedSchedules.end() ? SchedulePtr() : found->second);
        };
        s.updateScheduleStatus = [this](const SchedulePtr &schedule, bool finalize) {
            fakes.events.push_back("store " + schedule->id.value_or("") + (finalize ? " finalized" : ""));
            return QtFuture::makeReadyFuture();
        };
        s.deleteScheduleStatus = [this](const SequentialSchedule &schedule, const std::optional<std::string> &) {
            fakes.events.push_back("delete " + schedule.id.value_or(""));
            return QtFuture::makeReadyFuture();
        };
        s.replaceInAssistantHistory = [this](const std::string &from, const std::string &to) {
            fakes.events.push_back("rename " + from + " to " + to);
        };
        s.makePreview = [this](ProgramPageState &state, bool showCompleted, QObject *parent) {
            SelectedRoutinePreviewViewModel::Services p;
            p.makeRoutinePage = [](RoutinePageViewModel::Inputs, std::function<void()>, QObject *) {
                return static_cast<RoutinePageViewModel *>(nullptr);
            };
            p.getRoutine = [this](const std::string &id) {
                const auto found = fakes.routines.find(id);
                return QtFuture::makeReadyFuture(found == fakes.routines.end() ? RoutinePtr() : found->second);
            };
            p.openRoutineEditor = [](const RoutinePtr &) { return QtFuture::makeReadyFuture(RoutinePtr()); };
            p.showSnackbar = [](const QString &) {};
            return new SelectedRoutinePreviewViewModel(std::move(p), state, showCompleted, parent);
        };
        return s;
    }

    std::unique_ptr<SchedulePageViewModel> open(const std::string &id, ScheduleRoute::Options options = {})
    {
        auto page = std::make_unique<SchedulePageViewModel>(services(), routeArgs(ScheduleRoute(id, std::move(options))));
        drainEvents();
        return page;
    }
    /// The page on a copy of the program, as a caller that has it passes it.
    std::unique_ptr<SchedulePageViewModel> openWith(const Json &schedule, ScheduleRoute::Options options = {})
    {
        options.schedule = SequentialSchedule::fromJson(schedule);
        return open(schedule["id"].get<std::string>(), std::move(options));
    }

    static const ScheduleRouteArgs &routeArgs(const ScheduleRoute &route)
    {
        return *std::static_pointer_cast<const ScheduleRouteArgs>(route.args);
    }

    QVariant top(DialogStack::Role role) const { return topDialog(stack, role); }
    QString topTitle() const { return top(DialogStack::TitleRole).toString(); }
    QStringList topButtons() const { return topDialogButtons(stack); }
    void click(const QString &label) { clickDialogButton(stack, label); }
    void dismiss()
    {
        ASSERT_GT(stack.count(), 0);
        stack.dismiss(top(DialogStack::DialogIdRole).toInt());
        drainEvents();
    }
    bool happened(const std::string &event) const
    {
        return std::find(fakes.events.begin(), fakes.events.end(), event) != fakes.events.end();
    }

    ProgramPageFakes fakes;
    DialogStack stack;
    CommonDialogs dialogs;
    struct QuestionnaireRun {
        std::optional<std::string> uid;
        std::optional<Json> questionnaire;
    };
    std::vector<QuestionnaireRun> questionnaireRuns;
    bool questionnaireMakesProgram = false;
};

struct FrameCase {
    const char *id;
    bool withSchedule;
    bool personal;
};
class SchedulePageFrame : public SchedulePageTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(SchedulePageFrame, OnlyThePersonalProgramsIdOpensThePersonalPage)
{
    const FrameCase row = GetParam();
    fakes.storedSchedules[row.id] = SequentialSchedule::fromJson(schedulePageProgram(row.id));
    auto page = row.withSchedule ? openWith(schedulePageProgram(row.id)) : open(row.id);
    EXPECT_EQ(page->isPersonalProgramPage(), row.personal);
    EXPECT_EQ(page->state().isProvisional(), row.personal) << "only the personal page regenerates without storing";
    EXPECT_EQ(page->title(), "Strength Block");
}

INSTANTIATE_TEST_SUITE_P(, SchedulePageFrame,
                         ::testing::Values(FrameCase{Schedule::kPersonalProgramId, false, true},
                                           FrameCase{Schedule::kPersonalProgramId, true, true},
                                           FrameCase{"s1", true, false}, FrameCase{"s1", false, false}));

struct HeaderCase {
    std::optional<std::string> title;
    bool started;
    int rounds;
    const char *titleText;
    const char *cycleText;
    int height;
};
class SchedulePageHeader : public SchedulePageTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SchedulePageHeader, ShowsTheTitleAndTheCycleOfAStartedProgram)
{
    const HeaderCase row = GetParam();
    Json program = schedulePageProgram(Schedule::kPersonalProgramId,
                                       {{"isStarted", row.started}, {"scheduleRounds", row.rounds}});
    if (row.title)
        program["title"] = *row.title;
    else
        program.erase("title");
    auto page = openWith(program);
    EXPECT_EQ(page->title(), row.titleText);
    EXPECT_EQ(page->cycleText(), row.cycleText);
    EXPECT_EQ(page->headerHeight(), row.height);
}

INSTANTIATE_TEST_SUITE_P(
    , SchedulePageHeader,
    ::testing::Values(HeaderCase{std::nullopt, true, 0, "Personal Workout Program", "", 100},
                      HeaderCase{std::string(), false, 0, "Personal Workout Program", "", 100},
                      HeaderCase{std::string("Block"), true, 0, "Block", "", 100},
                      HeaderCase{std::string("Block"), true, 2, "Block", " 3. Cycle", 114},
                      // Rounds of a program that is not started do not count.
                      HeaderCase{std::string("Block"), false, 2, "Block", "", 100}));

// A program page made before the chosen language's texts arrived (the first page of a start in German, say)
// names its start bar and app bar in that language once they do.
TEST_F(SchedulePageTest, TheBarsFollowASwitchOfLanguage)
{
    for (const std::string id : {std::string(Schedule::kPersonalProgramId), std::string("s1")}) {
        const auto page = openWith(schedulePageProgram(id));
        const test_support::TextSwitch switched = test_support::switchTextsOf(*page, AppLocale::de);
        EXPECT_TRUE(switched.changed.contains("bottomBarText")) << id << ": " << switched.changed.join(", ").toStdString();
        EXPECT_TRUE(switched.silent.isEmpty()) << id << " kept the old language: " << switched.silent.join(", ").toStdString();
    }
}

TEST_F(SchedulePageTest, TheStartBarIsForQuestionnaireResultsAndNamesTheAdjustment)
{
    const Json program = schedulePageProgram(Schedule::kPersonalProgramId);
    EXPECT_FALSE(openWith(program, {.isResult = false})->showBottomBar());
    // A link to the route carries no arguments: it counts as a result.
    RouteData link;
    link.pathParams["id"] = Schedule::kPersonalProgramId;
    const auto linked = std::make_unique<SchedulePageViewModel>(services(), *ScheduleRouteArgs::fromPath(link));
    EXPECT_TRUE(linked->showBottomBar());
    EXPECT_EQ(linked->bottomBarText(), "START PROGRAM");
    EXPECT_EQ(openWith(program, {.isAdjustment = true})->bottomBarText(), "UPDATE PROGRAM");
    EXPECT_FALSE(openWith(schedulePageProgram("s1"))->showBottomBar()) << "the editor has no bar";
}

TEST_F(SchedulePageTest, SavingFromTheHeaderAsksFirstAndThenStoresAndCloses)
{
    auto page = openWith(schedulePageProgram(Schedule::kPersonalProgramId));
    page->requestSave();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Save Changes?");
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "This will override your current program.");
    click("Cancel");
    EXPECT_TRUE(fakes.events.empty());

    page->requestSave();
    click("Confirm");
    drainEvents();
    EXPECT_EQ(fakes.events, (std::vector<std::string>{"store ACADEMY_SCHEDULE_BUILDER_ID finalized", "close page"}));
}

TEST_F(SchedulePageTest, TheStartBarSavesAtOnceWhenNothingIsOverwritten)
{
    auto page = openWith(schedulePageProgram(Schedule::kPersonalProgramId));
    page->startProgram();
    drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(happened("store ACADEMY_SCHEDULE_BUILDER_ID finalized"));
}

struct OverwriteCase {
    const char *answer; // a button, or null for a click beside the dialog
    bool saves;
};
class SchedulePageOverwrite : public SchedulePageTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(SchedulePageOverwrite, AStoredProgramIsOverwrittenOnlyOnContinue)
{
    fakes.storedSchedules[Schedule::kPersonalProgramId] =
        SequentialSchedule::fromJson(schedulePageProgram(Schedule::kPersonalProgramId));
    auto page = openWith(schedulePageProgram(Schedule::kPersonalProgramId));
    page->startProgram();
    drainEvents();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Overwrite current Program?");
    EXPECT_EQ(topButtons(), (QStringList{"Cancel", "Continue"}));
    if (GetParam().answer)
        click(GetParam().answer);
    else
        dismiss();
    drainEvents();
    EXPECT_EQ(happened("store ACADEMY_SCHEDULE_BUILDER_ID finalized"), GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(, SchedulePageOverwrite,
                         ::testing::Values(OverwriteCase{"Continue", true}, OverwriteCase{"Cancel", false},
                                           OverwriteCase{nullptr, false}));

TEST_F(SchedulePageTest, LeavingWithoutChangesGoesAtOnce)
{
    auto page = openWith(schedulePageProgram("s1"));
    page->leave();
    drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(fakes.events, (std::vector<std::string>{"leave"}));
}

struct LeaveCase {
    const char *answer; // null: a click beside the dialog
    std::vector<std::string> events;
};
class SchedulePageLeave : public SchedulePageTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SchedulePageLeave, UnsavedChangesAreSavedDiscardedOrKept)
{
    auto page = openWith(schedulePageProgram(Schedule::kPersonalProgramId));
    page->state().schedule()->title = "Renamed";
    page->state().notifyListeners();
    page->leave();
    drainEvents();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Save changes?");
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "Do you want to save your changes before returning?");
    if (GetParam().answer)
        click(GetParam().answer);
    else
        dismiss();
    drainEvents();
    EXPECT_EQ(fakes.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    , SchedulePageLeave,
    ::testing::Values(LeaveCase{"Save", {"store ACADEMY_SCHEDULE_BUILDER_ID finalized", "leave"}},
                      LeaveCase{"Discard", {"snackbar Program changes discarded", "leave"}},
                      LeaveCase{nullptr, {}}));

TEST_F(SchedulePageTest, AfterASaveLeavingNoLongerAsks)
{
    auto page = openWith(schedulePageProgram(Schedule::kPersonalProgramId));
    page->startProgram();
    drainEvents();
    page->state().schedule()->title = "Changed after the save";
    page->state().notifyListeners();
    ASSERT_TRUE(page->state().hasChanges());
    fakes.events.clear();
    page->leave();
    drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(fakes.events, (std::vector<std::string>{"leave"}));
}

TEST_F(SchedulePageTest, DiscardingInTheEditorDeletesTheAssistantsProvisionalCopy)
{
    auto page = openWith(schedulePageProgram("s1"));
    (void)page->editorAssistantContext();
    drainEvents();
    page->leave();
    drainEvents();
    click("Discard");
    EXPECT_TRUE(happened("delete provisional-s1"));
    EXPECT_TRUE(happened("leave"));
}

TEST_F(SchedulePageTest, TheEditorsStartButtonStartsTheScheduleBeforeSaving)
{
    auto page = openWith(schedulePageProgram("s1"));
    EXPECT_FALSE(page->showDoneButton());
    EXPECT_EQ(page->startText(), "Start");
    page->finishEditing();
    drainEvents();
    EXPECT_TRUE(page->state().schedule()->startedAt.has_value());
    EXPECT_EQ(fakes.events, (std::vector<std::string>{"store s1 finalized", "leave"}));
}

TEST_F(SchedulePageTest, OnTheCoachingPlatformDoneSavesWithoutStarting)
{
    fakes.coachingPlatform = true;
    auto page = openWith(schedulePageProgram("s1"));
    EXPECT_TRUE(page->showDoneButton());
    page->finishEditing();
    drainEvents();
    EXPECT_FALSE(page->state().schedule()->startedAt.has_value());
    EXPECT_TRUE(happened("store s1 finalized"));
}

TEST_F(SchedulePageTest, AProgramThatIsNotStoredIsNotFound)
{
    auto page = open(Schedule::kPersonalProgramId);
    EXPECT_TRUE(page->scheduleNotFound());
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(page->title(), "Personal Workout Program") << "not the placeholder's title";
    // The placeholder is never stored as the program, from the header or from the bar.
    EXPECT_FALSE(page->showBottomBar());
    page->requestSave();
    page->startProgram();
    drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(fakes.events.empty());
}

TEST_F(SchedulePageTest, TheProgramAssistantSeesTheWorkingScheduleOrNothing)
{
    fakes.storedSchedules["s1"] = SequentialSchedule::fromJson(schedulePageProgram("s1"));
    auto loading = std::make_unique<SchedulePageViewModel>(services(), routeArgs(ScheduleRoute("s1")));
    EXPECT_EQ(loading->assistantContext(), "{}") << "nothing is loaded yet";
    drainEvents();
    const Json context = Json::parse(loading->assistantContext().toStdString());
    EXPECT_EQ(context["id"], "s1");
    EXPECT_EQ(context["title"], "Strength Block");
}

TEST_F(SchedulePageTest, AskingTheEditorsAssistantTwiceRenamesTheScheduleOnce)
{
    auto page = openWith(schedulePageProgram("s1"));
    const auto first = page->editorAssistantContext();
    drainEvents();
    const auto second = page->editorAssistantContext();
    drainEvents();
    EXPECT_EQ(second.result(), "User is currently editing the schedule with id provisional-s1 and name Strength Block");
    EXPECT_EQ(first.result(), second.result());
    EXPECT_EQ(page->state().schedule()->isProvisional, true);
    EXPECT_EQ(std::count_if(fakes.events.begin(), fakes.events.end(),
                            [](const std::string &event) { return event.starts_with("rename"); }),
              1);
    EXPECT_TRUE(happened("rename s1 to provisional-s1"));
    EXPECT_EQ(page->assistantContextLabel(), "Context aware of schedule Strength Block");
}

TEST_F(SchedulePageTest, AProgramAnswerOfTheEditorsAssistantReadsTheStoredSchedule)
{
    auto page = openWith(schedulePageProgram("s1"));
    Json stored = schedulePageProgram("s1");
    stored["title"] = "From the assistant";
    fakes.storedSchedules["s1"] = SequentialSchedule::fromJson(stored);
    ChatMessage plain;
    page->handleEditorAssistantMessage(plain);
    drainEvents();
    EXPECT_EQ(page->title(), "Strength Block") << "only a program answer replaces the schedule";
    ChatMessage program;
    program.toolCalls = std::vector<Json>{Json{{"name", "update_program"}}};
    ASSERT_TRUE(program.isProgram());
    page->handleEditorAssistantMessage(program);
    drainEvents();
    EXPECT_EQ(page->title(), "From the assistant");
}

struct MenuCase {
    const char *id;
    bool adjustable;
    QStringList keys;
};
class SchedulePageMenu : public SchedulePageTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SchedulePageMenu, OffersResetOnlyForAPersonalProgram)
{
    auto page = openWith(schedulePageProgram(GetParam().id, {{"isAdjustable", GetParam().adjustable}}));
    QStringList keys;
    for (const QVariant &entry : page->menuEntries())
        keys.append(entry.toMap().value("key").toString());
    EXPECT_EQ(keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(, SchedulePageMenu,
                         ::testing::Values(MenuCase{Schedule::kPersonalProgramId, false, {"reset", "delete"}},
                                           MenuCase{"s1", true, {"reset", "delete"}},
                                           MenuCase{"s1", false, {"delete"}}));

TEST_F(SchedulePageTest, ResetRunsTheQuestionnaireOnTheProgramsAnswersAndGoesHomeOnlyWithANewProgram)
{
    auto page = openWith(schedulePageProgram(Schedule::kPersonalProgramId));
    page->menuAction("reset");
    drainEvents();
    ASSERT_EQ(questionnaireRuns.size(), 1u);
    EXPECT_EQ(questionnaireRuns[0].uid, "alice");
    EXPECT_EQ(questionnaireRuns[0].questionnaire, (Json{{"goal", "strength"}}));
    EXPECT_TRUE(fakes.events.empty()) << "a questionnaire left without a program changes nothing";
    EXPECT_FALSE(page->state().hasChanges());

    questionnaireMakesProgram = true;
    page->menuAction("reset");
    drainEvents();
    EXPECT_EQ(fakes.events, (std::vector<std::string>{"home"}));
}

TEST_F(SchedulePageTest, TheDayCardsHostOpensThePreviewSheetAtTheHeightOfItsDay)
{
    auto page = openWith(schedulePageProgram("s1"));
    ASSERT_EQ(page->dayCards().size(), 2) << "the two workout days";
    ProgramDayHost *host = page->dayHost();
    EXPECT_EQ(host->programPageState(), &page->state()) << "the day cards work on the page's own state";

    host->selectDay({.dayIndex = 1, .phaseIndex = 0}, std::nullopt);
    host->showSelectedRoutinePreviewBottomSheet();
    ASSERT_NE(page->preview(), nullptr);
    EXPECT_EQ(page->previewHeightFactor(), 0.4);
    EXPECT_EQ(page->preview()->form(), SelectedRoutinePreviewViewModel::RestDay);

    host->selectDay({.dayIndex = 0, .phaseIndex = 0}, std::string("r1"));
    host->showSelectedRoutinePreviewBottomSheet();
    EXPECT_EQ(page->previewHeightFactor(), 0.8);
    emit page->preview()->closeRequested();
    EXPECT_EQ(page->preview(), nullptr);
}

TEST_F(SchedulePageTest, TheRouterOpensTheSchedulePageByPathAndByValue)
{
    movara::test_support::AppTableFixture app;
    app.session.signInAsClient();
    PageCatalog catalog = movara::test_support::standInCatalog();
    manageschedule::addSchedulePages(catalog, [this] { return services(); });
    AppRouter router(app.globals, app.edition, app.session, catalog);
    const auto shownModel = [&router] {
        drainEvents();
        return qobject_cast<SchedulePageViewModel *>(router.navigator()->top()->properties().value("model").value<QObject *>());
    };
    fakes.storedSchedules["s1"] = SequentialSchedule::fromJson(schedulePageProgram("s1"));
    fakes.storedSchedules[Schedule::kPersonalProgramId] =
        SequentialSchedule::fromJson(schedulePageProgram(Schedule::kPersonalProgramId));

    ASSERT_TRUE(router.navigate(std::string("/schedule/") + Schedule::kPersonalProgramId));
    SchedulePageViewModel *model = shownModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(router.navigator()->top()->url().toString(), "qrc:/qt/qml/Movara/ManageSchedulePage/SchedulePage.qml");
    EXPECT_TRUE(model->isPersonalProgramPage());
    EXPECT_TRUE(model->showBottomBar()) << "a link counts as a questionnaire result";

    router.navigator()->push(ScheduleRoute("s1", {.initialIsEditing = true}));
    model = shownModel();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isPersonalProgramPage());
    EXPECT_TRUE(model->state().editMode());
    EXPECT_EQ(model->title(), "Strength Block");
}

TEST(SchedulePageLayout, TheSheetIsAPanelFromTheMediumWidthAndTheBodyHasTwoColumnsFromTheSmallOne)
{
    EXPECT_TRUE(SchedulePageViewModel::isBottomSheet(800));
    EXPECT_TRUE(SchedulePageViewModel::isBottomSheet(1199));
    EXPECT_FALSE(SchedulePageViewModel::isBottomSheet(1200));
    EXPECT_FALSE(SchedulePageViewModel::isBottomSheet(1600));
    EXPECT_EQ(SelectedRoutinePreviewViewModel::kPanelWidth, 450);
    EXPECT_FALSE(SchedulePageViewModel::useHorizontalView(991));
    EXPECT_TRUE(SchedulePageViewModel::useHorizontalView(992));
}

} // namespace
