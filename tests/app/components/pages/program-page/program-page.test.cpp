#include "components/pages/program-page/program-page.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "auto_router/client-routes.h"
#include "components/pages/manage-schedule-page/schedule-phase-grid.view-model.h"
#include "components/pages/manage-schedule-page/schedule-view.view-model.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "support/dialog-answers.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

Program programOf(Json extra = Json::object())
{
    Json record = {{"id", "p1"}, {"name", "Strength Basics"}};
    record.update(extra);
    return Program::fromJson(record);
}

/// A template of the program: one phase of a workout and a rest day.
SchedulePtr templateSchedule(const std::string &id, const std::string &title)
{
    return SequentialSchedule::fromJson({{"id", id},
                                         {"title", title},
                                         {"isTemplate", true},
                                         {"templatePhases", {phase("a", {day("r1"), day(std::nullopt)})}}});
}

/// The program page over the program page fakes, on a real dialog stack answered as the user would.
class ProgramPageTest : public ::testing::Test {
protected:
    ProgramPageTest() : dialogs(stack, Texts::instance(), DialogRoutes{}) {}

    ProgramPageViewModel::Services services()
    {
        ProgramPageViewModel::Services s;
        s.getProgram = [this](const std::string &id) {
            loads.push_back(id);
            if (pendingLoad)
                return pendingLoad->future();
            if (loadFailure)
                return QtFuture::makeExceptionalFuture<std::optional<Program>>(loadFailure);
            const auto found = programs.find(id);
            return QtFuture::makeReadyFuture(found == programs.end() ? std::optional<Program>() : found->second);
        };
        s.makeState = [this](ProgramPageState::Options options) { return fakes.make(std::move(options)); };
        s.getScheduleStatusSync = [this](const std::string &id) {
            if (noScheduleCache)
                return SchedulePtr();
            const auto found = fakes.storedSchedules.find(id);
            return found == fakes.storedSchedules.end() ? SchedulePtr() : found->second;
        };
        s.getScheduleStatus = [this](const std::string &id) {
            const auto found = fakes.storedSchedules.find(id);
            return QtFuture::makeReadyFuture(found == fakes.storedSchedules.end() ? SchedulePtr() : found->second);
        };
        s.schedulesOfUser = [this](const std::string &) { return running; };
        s.storeSchedule = [this](const SchedulePtr &schedule) {
            if (storeFailure)
                return QtFuture::makeExceptionalFuture(storeFailure);
            stored.push_back(schedule);
            running.push_back(schedule);
            return QtFuture::makeReadyFuture();
        };
        s.startScheduleForUser = [](const SequentialSchedule &source, const std::string &uid) {
            SequentialSchedule copy = SequentialSchedule::recordFromJson(source.toJson());
            copy.uid = uid;
            copy.isTemplate = false;
            copy.isStarted = true;
            return copy;
        };
        s.newId = [this] { return "copy" + std::to_string(++ids); };
        s.signedInUid = [this] { return uid; };
        s.currentOrganizationId = [this] { return organization; };
        s.dialogs = &dialogs;
        s.nowMs = [] { return int64_t(1717581600000); };
        s.openSchedule = [this](const std::string &id) { events.push_back("open " + id); };
        s.openProgramList = [this] { events.push_back("program list"); };
        s.isCoach = [this] { return coach; };
        s.openEditor = [this](const std::string &id) { events.push_back("edit " + id); };
        s.defaultHeaderImage = "qrc:/default.jpg";
        s.makePreview = [this](ProgramPageState &state, bool showCompleted, QObject *parent) {
            events.push_back(std::string("preview ") + (showCompleted ? "with" : "without") + " workouts");
            return new SelectedRoutinePreviewViewModel({}, state, showCompleted, parent);
        };
        return s;
    }

    std::unique_ptr<ProgramPageViewModel> open(std::optional<Program> program, std::optional<std::string> id = {})
    {
        const ProgramRoute route(program ? std::make_shared<const Program>(*program) : nullptr, std::move(id));
        auto page = std::make_unique<ProgramPageViewModel>(
            services(), *std::static_pointer_cast<const ProgramRouteArgs>(route.args));
        drainEvents();
        return page;
    }

    QVariant top(DialogStack::Role role) const { return topDialog(stack, role); }
    QString topTitle() const { return stack.count() ? top(DialogStack::TitleRole).toString() : QString(); }
    void click(const QString &label) { clickDialogButton(stack, label); }

    ProgramPageFakes fakes;
    DialogStack stack;
    CommonDialogs dialogs;
    std::map<std::string, Program> programs;
    std::shared_ptr<QPromise<std::optional<Program>>> pendingLoad;
    std::exception_ptr loadFailure;
    std::exception_ptr storeFailure;
    std::vector<std::string> loads;
    std::vector<SchedulePtr> running;
    std::vector<SchedulePtr> stored;
    std::vector<std::string> events;
    std::optional<std::string> uid = std::string("alice");
    std::optional<std::string> organization = std::string("gym");
    int ids = 0;
    bool coach = false;
    bool noScheduleCache = false;
};

struct TabCase {
    const char *tag;
    Json extra;
    QStringList tabs;
    bool tabBar;
    const char *currentKind;
};

class ProgramPageTabs : public ProgramPageTest, public testing::WithParamInterface<TabCase> {};

TEST_P(ProgramPageTabs, FollowTheProgramsContent)
{
    const auto page = open(programOf(GetParam().extra));
    EXPECT_EQ(page->tabs(), GetParam().tabs);
    EXPECT_EQ(page->showTabBar(), GetParam().tabBar);
    EXPECT_EQ(page->currentTabKind(), QString(GetParam().currentKind));
    // Only a program with schedules has a schedule state, and its selector.
    EXPECT_EQ(page->scheduleView() != nullptr, GetParam().extra.contains("scheduleIds"));
    EXPECT_EQ(page->showScheduleSelector(), GetParam().extra.contains("scheduleIds"));
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramPageTabs,
    testing::Values(TabCase{"both", {{"scheduleIds", {"s1"}}, {"lectureIds", {"l1"}}}, {"Schedule", "Lectures"}, true, "schedule"},
                    TabCase{"schedules", {{"scheduleIds", {"s1", "s2"}}}, {"Schedule"}, false, "schedule"},
                    TabCase{"lectures", {{"lectureIds", {"l1"}}}, {"Lectures"}, false, "lectures"},
                    TabCase{"neither", Json::object(), {}, false, ""}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(ProgramPageTest, SelectingATabShowsItsContentAndIgnoresPositionsPastTheEnd)
{
    const auto page = open(programOf({{"scheduleIds", {"s1"}}, {"lectureIds", {"l1"}}}));
    page->selectTab(1);
    EXPECT_EQ(page->currentTab(), 1);
    EXPECT_EQ(page->currentTabKind(), "lectures");
    page->selectTab(2);
    page->selectTab(-1);
    EXPECT_EQ(page->currentTab(), 1);
}

TEST_F(ProgramPageTest, OnlyACoachWhoMayChangeTheProgramIsOfferedTheEditor)
{
    const Json organisations = {{"organizationId", "gym"}};
    const auto athletes = open(programOf(organisations));
    EXPECT_FALSE(athletes->canEdit());
    athletes->editProgram();
    EXPECT_TRUE(events.empty());
    coach = true;
    const auto coaches = open(programOf(organisations));
    EXPECT_TRUE(coaches->canEdit());
    coaches->editProgram();
    EXPECT_EQ(events, std::vector<std::string>{"edit p1"});
    EXPECT_TRUE(open(programOf({{"creatorUid", "alice"}, {"organizationId", "elsewhere"}}))->canEdit()) << "the creator";
    // Neither another organisation's program nor one of the shipped catalogue, which the store would refuse.
    EXPECT_FALSE(open(programOf({{"organizationId", "elsewhere"}}))->canEdit());
    EXPECT_FALSE(open(programOf({{"creatorUid", "movara-catalogue"}, {"availability", "public"}}))->canEdit());
    organization.reset();
    EXPECT_FALSE(open(programOf(organisations))->canEdit());
}

TEST_F(ProgramPageTest, GivenProgramShowsAtOnceAndLoadsNothing)
{
    const auto page = open(programOf(), "other");
    EXPECT_EQ(page->status(), ProgramPageViewModel::Status::Shown);
    EXPECT_EQ(page->name(), "Strength Basics");
    EXPECT_TRUE(loads.empty());
}

TEST_F(ProgramPageTest, IdWaitsForTheLoadThenShowsTheProgram)
{
    programs.emplace("p1", programOf());
    pendingLoad = std::make_shared<QPromise<std::optional<Program>>>();
    pendingLoad->start();
    const auto page = open(std::nullopt, "p1");
    EXPECT_EQ(page->status(), ProgramPageViewModel::Status::Waiting);
    pendingLoad->addResult(programs.at("p1"));
    pendingLoad->finish();
    drainEvents();
    EXPECT_EQ(page->status(), ProgramPageViewModel::Status::Shown);
    EXPECT_EQ(loads, std::vector<std::string>{"p1"});
}

TEST_F(ProgramPageTest, NeitherProgramNorIdKeepsWaiting)
{
    const auto page = open(std::nullopt);
    EXPECT_EQ(page->status(), ProgramPageViewModel::Status::Waiting);
    EXPECT_TRUE(loads.empty());
}

TEST_F(ProgramPageTest, UnknownIdIsNotFoundAndFindProgramsOpensTheList)
{
    const auto page = open(std::nullopt, "missing");
    EXPECT_EQ(page->status(), ProgramPageViewModel::Status::NotFound);
    page->findPrograms();
    EXPECT_EQ(events, std::vector<std::string>{"program list"});
}

TEST_F(ProgramPageTest, FailedLoadShowsTheErrorAndTryAgainLoadsAgain)
{
    loadFailure = std::make_exception_ptr(std::runtime_error("offline"));
    const auto page = open(std::nullopt, "p1");
    EXPECT_EQ(page->status(), ProgramPageViewModel::Status::Failed);
    EXPECT_FALSE(page->errorText().isEmpty());
    EXPECT_TRUE(fakes.wasLogged(LogLevel::severe, "Failed to load program: offline"));

    loadFailure = nullptr;
    programs.emplace("p1", programOf());
    page->retry();
    drainEvents();
    EXPECT_EQ(page->status(), ProgramPageViewModel::Status::Shown);
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(ProgramPageTest, TitlesDescriptionAndPictureFallBack)
{
    const auto bare = open(programOf({{"name", ""}}));
    EXPECT_EQ(bare->appBarTitle(), "Loading...");
    EXPECT_EQ(bare->description(), "");
    EXPECT_EQ(bare->headerImageUrl(), "qrc:/default.jpg");

    const auto plain = open(programOf({{"description", "Plain text"}, {"thumbnailUrl", "https://x/p.jpg"}}));
    EXPECT_EQ(plain->appBarTitle(), "Strength Basics");
    EXPECT_EQ(plain->description(), "Plain text");
    EXPECT_EQ(plain->headerImageUrl(), "https://x/p.jpg");

    const auto both = open(programOf({{"description", "Plain text"}, {"descriptionMarkdown", "**Bold**"}}));
    EXPECT_EQ(both->description(), "**Bold**");
}

TEST_F(ProgramPageTest, ScheduleSheetListsTheProgramsSchedulesInOrder)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    const auto page = open(programOf({{"scheduleIds", {"s1", "s2"}}}));
    EXPECT_EQ(page->scheduleLabel(), "Beginner");
    const QVariantList rows = page->scheduleChoices();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("title"), "Beginner");
    EXPECT_TRUE(rows[0].toMap().value("selected").toBool());
    // Not in the schedule cache: the row still stands, untitled.
    EXPECT_EQ(rows[1].toMap().value("title"), "Untitled Schedule");
    EXPECT_FALSE(rows[1].toMap().value("selected").toBool());
}

TEST_F(ProgramPageTest, SheetRowsOutsideTheScheduleCacheTakeTheTitleTheyWereReadWith)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    fakes.storedSchedules["s2"] = templateSchedule("s2", "Advanced");
    // The relational back end keeps no schedule cache: nothing is found without a read.
    noScheduleCache = true;
    const auto page = open(programOf({{"scheduleIds", {"s1", "s2", "gone"}}}));
    const QVariantList rows = page->scheduleChoices();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value("title"), "Beginner");
    EXPECT_EQ(rows[1].toMap().value("title"), "Advanced");
    EXPECT_EQ(rows[2].toMap().value("title"), "Untitled Schedule");
}

TEST_F(ProgramPageTest, ChoosingAScheduleShowsItAndRefusesForeignIds)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    fakes.storedSchedules["s2"] = templateSchedule("s2", "Advanced");
    const auto page = open(programOf({{"scheduleIds", {"s1", "s2"}}}));
    page->chooseSchedule("s2");
    drainEvents();
    EXPECT_EQ(page->scheduleLabel(), "Advanced");
    EXPECT_TRUE(page->scheduleChoices()[1].toMap().value("selected").toBool());
    page->chooseSchedule("elsewhere");
    drainEvents();
    EXPECT_EQ(page->scheduleLabel(), "Advanced");
}

// A day of the schedule tab once did nothing when tapped.
TEST_F(ProgramPageTest, ATappedDayOfTheScheduleOpensItsPreview)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    const auto page = open(programOf({{"scheduleIds", {"s1"}}}));
    ASSERT_NE(page->scheduleView(), nullptr);
    SchedulePhaseGridViewModel *grid = page->scheduleView()->grid(0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(page->preview(), nullptr);

    grid->tap(1);
    ASSERT_NE(page->preview(), nullptr) << "a rest day shows its rest-day view";
    EXPECT_DOUBLE_EQ(page->previewHeightFactor(), 0.4);
    grid->tap(0);
    ASSERT_NE(page->preview(), nullptr);
    EXPECT_EQ(page->scheduleState()->selectedRoutineId(), std::optional<std::string>("r1"));
    EXPECT_DOUBLE_EQ(page->previewHeightFactor(), 0.8);
    EXPECT_EQ(events, (std::vector<std::string>{"preview with workouts", "preview with workouts"}));

    page->closePreview();
    EXPECT_EQ(page->preview(), nullptr);
    drainEvents();
}

TEST_F(ProgramPageTest, AScheduleThatIsNotFoundIsSaidSoNotShownAsThePlaceholder)
{
    fakes.storedSchedules["s2"] = templateSchedule("s2", "Advanced");
    const auto page = open(programOf({{"scheduleIds", {"gone", "s2"}}}));
    EXPECT_TRUE(page->scheduleNotFound());
    EXPECT_FALSE(page->hasCurrentSchedule());
    // Not the placeholder's own title.
    EXPECT_EQ(page->scheduleLabel(), "Select Schedule");
    EXPECT_TRUE(page->scheduleChoices()[0].toMap().value("selected").toBool());

    page->chooseSchedule("s2");
    drainEvents();
    EXPECT_FALSE(page->scheduleNotFound());
    EXPECT_TRUE(page->hasCurrentSchedule());
    EXPECT_EQ(page->scheduleLabel(), "Advanced");
}

TEST_F(ProgramPageTest, StartWhileTheChosenScheduleLoadsCopiesTheChosenOneIntoTheUsersOrganisation)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    fakes.storedSchedules["s2"] = templateSchedule("s2", "Advanced");
    // A template of the shipped catalogue lies in no organisation the user could write into.
    fakes.storedSchedules["s2"]->organizationId = "_catalogue";
    const auto page = open(programOf({{"scheduleIds", {"s1", "s2"}}}));
    page->chooseSchedule("s2");
    EXPECT_TRUE(page->scheduleChoices()[1].toMap().value("selected").toBool());
    // The state still shows its placeholder: the start reads the chosen schedule, not the placeholder's id.
    page->startProgram();
    drainEvents();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->title, "Advanced");
    EXPECT_EQ(stored.front()->organizationId, "gym");

    organization.reset();
    page->startProgram(true);
    drainEvents();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.back()->organizationId, std::nullopt);
}

TEST_F(ProgramPageTest, StartMakesTheUsersCopyStoresItAndOpensIt)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    const auto page = open(programOf({{"scheduleIds", {"s1"}}}));
    page->startProgram();
    drainEvents();
    ASSERT_EQ(stored.size(), 1u);
    const SchedulePtr copy = stored.front();
    EXPECT_EQ(copy->programId, "p1");
    EXPECT_EQ(copy->uid, "alice");
    // Never the template's id: the copy would replace the template where both are stored.
    EXPECT_EQ(copy->id, "copy1");
    EXPECT_EQ(events, std::vector<std::string>{"open copy1"});
    EXPECT_EQ(stack.count(), 0);
    EXPECT_FALSE(page->starting());
}

TEST_F(ProgramPageTest, StartingAgainAsksAndEachAnswerDoesItsOwnThing)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    const auto page = open(programOf({{"scheduleIds", {"s1"}}}));
    page->startProgram();
    drainEvents();
    events.clear();

    page->startProgram();
    drainEvents();
    EXPECT_EQ(topTitle(), "Program already started");
    click("Continue");
    EXPECT_EQ(events, std::vector<std::string>{"open copy1"});
    EXPECT_EQ(stored.size(), 1u);

    page->startProgram();
    drainEvents();
    click("Start again");
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(events.back(), "open copy2");
}

TEST_F(ProgramPageTest, SignedOutStartAsksAndDecliningDoesNothing)
{
    uid.reset();
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    const auto page = open(programOf({{"scheduleIds", {"s1"}}}));
    page->startProgram();
    drainEvents();
    ASSERT_EQ(stack.count(), 1);
    const int question = top(DialogStack::DialogIdRole).toInt();
    stack.dismiss(question);
    drainEvents();
    // No spinner followed the declined sign-in, and nothing was made.
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(ProgramPageTest, StartWithoutSchedulesSaysSo)
{
    const auto page = open(programOf());
    page->startProgram();
    drainEvents();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "This program has no schedules yet");
    EXPECT_TRUE(stored.empty());
}

TEST_F(ProgramPageTest, FailedStartClosesTheSpinnerAndShowsTheError)
{
    fakes.storedSchedules["s1"] = templateSchedule("s1", "Beginner");
    storeFailure = std::make_exception_ptr(std::runtime_error("permission-denied"));
    const auto page = open(programOf({{"scheduleIds", {"s1"}}}));
    page->startProgram();
    drainEvents();
    // Only the error is left on the stack: the spinner has gone.
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "The program could not be started");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(page->starting());
}

} // namespace
