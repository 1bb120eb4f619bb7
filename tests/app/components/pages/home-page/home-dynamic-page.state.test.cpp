// The home page's waiting for the schedules and its dialogs, over fake holders and a frame the test draws.
#include "components/pages/home-page/home-dynamic-page.state.h"

#include "support/event-loop.h"
#include "support/log-capture.h"
#include "support/schedule-fixture.h"

#include <gtest/gtest.h>

#include <deque>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::LogCapture;
using test::localMs;
using test::phaseOf;
using test::startedSchedule;

namespace {

class HomeDynamicPageTest : public ::testing::Test {
protected:
    test::CentralEuropeanTime zone;
    std::optional<std::string> uid = "me";
    bool loaded = false;
    bool firstLogin = false;
    bool coachingPlatform = true;
    bool finishedWorkout = false;
    std::vector<SchedulePtr> schedules;
    SchedulePtr pending;
    std::vector<std::string> shown;
    std::deque<std::function<void()>> frame;
    bool ratingFails = false;
    bool personalProgram = false;
    bool programLookupFails = false;
    int programLookups = 0;
    int questionnairesStarted = 0;

    HomeDynamicPageTest() { HomeDynamicPageState::resetStartupDialogsScheduled(); }
    ~HomeDynamicPageTest() override { HomeDynamicPageState::resetStartupDialogsScheduled(); }

    std::unique_ptr<HomeDynamicPageState> page()
    {
        HomeDynamicPageState::Services s;
        s.uid = [this] { return uid; };
        s.isCoach = [] { return false; };
        s.isCoachingPlatform = coachingPlatform;
        s.firstLoginPending = [this] { return firstLogin; };
        s.clearFirstLoginPending = [this] { firstLogin = false; };
        s.schedulesLoaded = [this] { return loaded; };
        s.schedulesForUid = [this](const std::string &) { return schedules; };
        s.cachedSchedules = [this] { return schedules; };
        s.takePendingPhaseCompletion = [this] { return std::exchange(pending, nullptr); };
        s.takeLastFinishedWorkout = [this] { return std::exchange(finishedWorkout, false); };
        s.showFirstLoginDialog = [this] { shown.push_back("welcome"); };
        s.askRatingOnWorkoutFinished = [this] {
            shown.push_back("rating");
            return ratingFails ? QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("no store")))
                               : QtFuture::makeReadyFuture();
        };
        s.showPhaseCompletedDialog = [this](const SchedulePtr &) {
            shown.push_back("phase");
            return QtFuture::makeReadyFuture();
        };
        s.showProgramCompletedDialog = [this](const SchedulePtr &) {
            shown.push_back("program");
            return QtFuture::makeReadyFuture();
        };
        s.afterFrame = [this](std::function<void()> action) { frame.push_back(std::move(action)); };
        s.hasPersonalProgram = [this] {
            ++programLookups;
            return programLookupFails
                       ? QtFuture::makeExceptionalFuture<bool>(std::make_exception_ptr(std::runtime_error("offline")))
                       : QtFuture::makeReadyFuture(personalProgram);
        };
        s.startQuestionnaire = [this] { ++questionnairesStarted; };
        HomePageUpcomingWorkoutsComponent::Services upcoming;
        upcoming.schedules = [this] { return schedules; };
        upcoming.nowMs = [] { return localMs(2024, 5, 6, 10); };
        CurrentWorkoutViewModel::Services workout;
        return std::make_unique<HomeDynamicPageState>(std::move(s),
                                                      std::make_unique<HomePageUpcomingWorkoutsComponent>(upcoming),
                                                      std::make_unique<CurrentWorkoutViewModel>(workout, nullptr));
    }

    void drawFrame()
    {
        while (!frame.empty()) {
            auto action = std::move(frame.front());
            frame.pop_front();
            action();
        }
        drainEvents();
    }

    /// A program of three phases whose phase `ackIndex` waits for its acknowledgement.
    SchedulePtr completed(std::optional<int64_t> ackIndex)
    {
        auto schedule = std::make_shared<SequentialSchedule>(
            startedSchedule({phaseOf("a.", "p1"), phaseOf("b.", "p2"), phaseOf("C.", "p3")}, localMs(2024, 5, 1, 9)));
        schedule->title = "Strength";
        for (std::size_t i = 0; i < schedule->phases->size(); ++i)
            (*schedule->phases)[i].title = "Phase " + std::to_string(i + 1);
        schedule->pendingPhaseCompletionAckIndex = ackIndex;
        schedule->currentPhaseIndex = 2;
        return schedule;
    }
};

} // namespace

TEST_F(HomeDynamicPageTest, WaitsForTheSchedulesThenRunsTheStartupDialogsOncePerProcess)
{
    firstLogin = true;
    auto first = page();
    first->start();
    EXPECT_TRUE(first->showsSkeleton());
    drawFrame();
    EXPECT_TRUE(shown.empty());

    loaded = true;
    pending = completed(1);
    first->refresh();
    EXPECT_FALSE(first->showsSkeleton());
    drawFrame();
    EXPECT_EQ(shown, (std::vector<std::string>{"welcome", "phase"}));
    EXPECT_FALSE(firstLogin);

    // Another home page in the same process, even after signing in again, shows no welcome.
    first.reset();
    firstLogin = true;
    auto second = page();
    second->start();
    drawFrame();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(firstLogin);
}

TEST_F(HomeDynamicPageTest, WithoutUserTheStartupDialogsRunAfterTheFirstFrame)
{
    uid.reset();
    firstLogin = true;
    auto home = page();
    home->start();
    EXPECT_FALSE(home->showsSkeleton());
    EXPECT_TRUE(shown.empty());
    drawFrame();
    EXPECT_EQ(shown, std::vector<std::string>{"welcome"});

    // Off the coaching platform nobody is welcomed.
    HomeDynamicPageState::resetStartupDialogsScheduled();
    shown.clear();
    coachingPlatform = false;
    firstLogin = true;
    auto other = page();
    other->start();
    drawFrame();
    EXPECT_TRUE(shown.empty());
}

TEST_F(HomeDynamicPageTest, TheAcknowledgedPhaseChoosesTheDialog)
{
    loaded = true;
    const struct {
        std::optional<int64_t> ackIndex;
        const char *dialog;
    } rows[] = {{0, "phase"}, {2, "program"}, {3, nullptr}, {std::nullopt, nullptr}};
    auto home = page();
    home->start();
    drawFrame();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.ackIndex ? *row.ackIndex : -1);
        shown.clear();
        pending = completed(row.ackIndex);
        home->refresh();
        drawFrame();
        EXPECT_EQ(shown, row.dialog ? std::vector<std::string>{row.dialog} : std::vector<std::string>{});
        // Shown or not, the pending completion is taken.
        EXPECT_EQ(pending, nullptr);
    }
}

TEST_F(HomeDynamicPageTest, TheRatingComesBeforeTheCompletionAndNamesWhatTriggeredIt)
{
    loaded = true;
    auto home = page();
    home->start();
    drawFrame();

    LogCapture logs;
    finishedWorkout = true;
    ratingFails = true;
    pending = completed(2);
    home->refresh();
    drawFrame();
    EXPECT_EQ(shown, (std::vector<std::string>{"rating", "program"}));
    EXPECT_TRUE(logs.has("Showing program-completed dialog. scheduleId=s1 title=Strength ackIndex=2/2 phaseTitle=Phase 3 "
                         "currentPhaseIndex=2 triggeredBy=workout-finish"));

    shown.clear();
    pending = completed(0);
    home->refresh();
    drawFrame();
    EXPECT_EQ(shown, std::vector<std::string>{"phase"});
    EXPECT_TRUE(logs.has("Showing phase-completed dialog. scheduleId=s1 title=Strength ackIndex=0/2 phaseTitle=Phase 1 "
                         "currentPhaseIndex=2 triggeredBy=app-start/resync"));

    // A page that left before the frame shows nothing.
    shown.clear();
    finishedWorkout = true;
    home->refresh();
    home->dispose();
    drawFrame();
    EXPECT_TRUE(shown.empty());
}

TEST_F(HomeDynamicPageTest, ACoveredPageLeavesWhatWaitsForTheUserUntilItIsSeen)
{
    loaded = true;
    auto home = page();
    home->start();
    drawFrame();

    // A workout finishes under its log: the schedule reloads, more than once, while the page is covered.
    home->setShown(false);
    finishedWorkout = true;
    pending = completed(2);
    home->refresh();
    home->refresh();
    drawFrame();
    EXPECT_TRUE(shown.empty());
    EXPECT_NE(pending, nullptr) << "the completion stays for the finish flow, after the log";
    EXPECT_TRUE(finishedWorkout);

    // Seen again, the page shows each once.
    home->setShown(true);
    drawFrame();
    EXPECT_EQ(shown, (std::vector<std::string>{"rating", "program"}));
    home->refresh();
    drawFrame();
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(HomeDynamicPageTest, TheLeftColumnNeedsProgramsOrComingDays)
{
    loaded = true;
    auto home = page();
    EXPECT_FALSE(home->showsLeftColumn());
    EXPECT_FALSE(home->hasPrograms());
    schedules.push_back(completed(std::nullopt));
    EXPECT_TRUE(home->showsLeftColumn());
    EXPECT_EQ(home->programs().size(), 1);
    EXPECT_TRUE(HomeDynamicPageState::usesTwoColumns(992));
    EXPECT_FALSE(HomeDynamicPageState::usesTwoColumns(991));
}

namespace {

struct HomeQuestionnaireCardCase {
    const char *tag;
    bool signedIn;
    bool loaded;
    bool personalProgram;
    bool lookupFails;
    bool shown;
};

class HomeQuestionnaireCard : public HomeDynamicPageTest,
                              public testing::WithParamInterface<HomeQuestionnaireCardCase> {};

TEST_P(HomeQuestionnaireCard, OffersTheQuestionnaireOnlyToASignedInUserWithoutPersonalProgram)
{
    const HomeQuestionnaireCardCase &row = GetParam();
    if (!row.signedIn)
        uid.reset();
    loaded = row.loaded;
    personalProgram = row.personalProgram;
    programLookupFails = row.lookupFails;
    auto home = page();
    home->start();
    drainEvents();
    EXPECT_EQ(home->showsStartQuestionnaire(), row.shown);
    home->startQuestionnaire();
    EXPECT_EQ(questionnairesStarted, row.shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , HomeQuestionnaireCard,
    testing::Values(HomeQuestionnaireCardCase{"withoutProgram", true, true, false, false, true},
                    HomeQuestionnaireCardCase{"withProgram", true, true, true, false, false},
                    HomeQuestionnaireCardCase{"lookupFailed", true, true, false, true, false},
                    HomeQuestionnaireCardCase{"whileSchedulesLoad", true, false, false, false, false},
                    HomeQuestionnaireCardCase{"signedOut", false, true, false, false, false}),
    [](const testing::TestParamInfo<HomeQuestionnaireCardCase> &info) { return std::string(info.param.tag); });

// The program may live where the schedules' cache never lists it: the card follows the look-up, which runs
// again at each refresh, and waits for an answer for the user now signed in.
TEST_F(HomeDynamicPageTest, TheQuestionnaireCardFollowsTheLookUpOfThePersonalProgram)
{
    auto home = page();
    home->start();
    drainEvents();
    EXPECT_EQ(programLookups, 0) << "no look-up while the schedules load";
    EXPECT_FALSE(home->showsStartQuestionnaire());

    loaded = true;
    home->refresh();
    drainEvents();
    ASSERT_TRUE(home->showsStartQuestionnaire());

    personalProgram = true;
    home->refresh();
    drainEvents();
    EXPECT_FALSE(home->showsStartQuestionnaire()) << "the card stays beside the program";

    // Another account: the first account's answer is not taken for it.
    personalProgram = false;
    uid = "someone-else";
    EXPECT_FALSE(home->showsStartQuestionnaire());
    home->refresh();
    drainEvents();
    EXPECT_TRUE(home->showsStartQuestionnaire());
}

} // namespace
