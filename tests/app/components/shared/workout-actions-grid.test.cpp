#include "components/shared/workout-actions-grid.component.h"
#include "i18n/locale-settings.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

std::vector<std::string> workoutActionIds(const std::vector<WorkoutActionLook> &actions)
{
    std::vector<std::string> ids;
    for (const auto &action : actions)
        ids.push_back(action.id.toStdString());
    return ids;
}

class WorkoutActionsGrid : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(WorkoutActionsGrid, DefaultActionsFollowTheEdition)
{
    struct Case {
        bool cardio;
        bool coaching;
        std::vector<std::string> ids;
    };
    for (const Case &c : {Case{false, true, {"from_library", "empty", "browse"}},
                          Case{false, false, {"generate", "from_library", "empty", "browse"}},
                          Case{true, true, {"cardio", "from_library", "empty", "browse"}}}) {
        WorkoutActionsGridViewModel::Services services;
        services.cardioActionEnabled = c.cardio;
        services.isCoachingPlatform = c.coaching;
        WorkoutActionsGridViewModel grid(services);
        EXPECT_EQ(workoutActionIds(grid.actions()), c.ids) << c.cardio << c.coaching;
        EXPECT_EQ(grid.heading(), "Start a workout");
    }
    WorkoutActionsGridViewModel::Services services;
    services.isCoachingPlatform = true;
    WorkoutActionsGridViewModel grid(services);
    EXPECT_EQ(grid.actions().at(0), (WorkoutActionLook{"from_library", "Select from library...", "library_books"}));
    EXPECT_EQ(grid.actions().at(2).label, "Browse Workouts");
}

TEST_F(WorkoutActionsGrid, ClientActionsSitInRowsOfTwo)
{
    WorkoutActionsGridViewModel grid(WorkoutActionsGridViewModel::Services{});
    grid.setUid("client");
    grid.setOptions(QStringList{"from_library", "unknown", "cardio", "empty", "transcribe"});
    EXPECT_EQ(grid.heading(), "Start Workout for Client");
    // Unknown names and the cardio session without its flag are skipped.
    EXPECT_EQ(workoutActionIds(grid.actions()), (std::vector<std::string>{"from_library", "empty", "transcribe"}));
    const auto rows = workoutActionRows(grid.actions());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 2u);
    ASSERT_EQ(rows[1].size(), 1u);
    EXPECT_EQ(rows[1][0].label, "Transcribe Workout");
    EXPECT_EQ(grid.rows().size(), 2);
}

TEST_F(WorkoutActionsGrid, TranscribeSendsTheTextOrAFixedRequestWithTheImage)
{
    EXPECT_EQ(transcribeRequest("", std::nullopt), std::nullopt);
    EXPECT_EQ(transcribeRequest("", QByteArray("png")),
              (TranscribeRequest{"Transcribe this workout image and create the workout.", {"cG5n"}}));
    EXPECT_EQ(transcribeRequest("3x10 bench", std::nullopt), (TranscribeRequest{"3x10 bench", {}}));
    // Blanks pass unchanged; the assistant ignores them.
    EXPECT_EQ(transcribeRequest("  ", std::nullopt), (TranscribeRequest{"  ", {}}));
}

/// The grid over fakes that list what was done.
struct GridFakes {
    std::vector<std::string> done;
    bool running = false;
    bool startAnyways = false;
    bool assistantFails = false;

    WorkoutActionsGridViewModel::Services services()
    {
        WorkoutActionsGridViewModel::Services s;
        s.startFromLibrary = [this](const auto &uid) { done.push_back("library " + uid.value_or("me")); };
        s.startEmptyWorkout = [this](const auto &uid) { done.push_back("empty " + uid.value_or("me")); };
        s.browseWorkouts = [this] { done.push_back("browse"); };
        s.hasRunningWorkout = [this] { return running; };
        s.confirmReplaceRunningWorkout = [this] {
            done.push_back("ask");
            return QtFuture::makeReadyFuture(startAnyways);
        };
        s.cancelRunningWorkout = [this] {
            done.push_back("cancel running");
            return QtFuture::makeReadyFuture();
        };
        s.createWorkoutFromDescription = [this](const TranscribeRequest &request, const auto &uid) {
            done.push_back("create " + request.description + " for " + uid.value_or("me"));
            return assistantFails ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("offline")))
                                  : QtFuture::makeReadyFuture();
        };
        s.showError = [this](const std::string &error) { done.push_back("error " + error); };
        return s;
    }
};

TEST_F(WorkoutActionsGrid, TilesStartForTheAthlete)
{
    GridFakes fakes;
    WorkoutActionsGridViewModel grid(fakes.services());
    int asked = 0;
    QObject::connect(&grid, &WorkoutActionsGridViewModel::transcribeRequested, [&asked] { ++asked; });
    grid.trigger("from_library");
    grid.setUid("client");
    grid.trigger("empty");
    grid.trigger("browse");
    grid.trigger("generate");
    grid.trigger("transcribe");
    EXPECT_EQ(fakes.done, (std::vector<std::string>{"library me", "empty client", "browse"}));
    EXPECT_EQ(asked, 1);
}

TEST_F(WorkoutActionsGrid, TranscribeAsksBeforeGivingUpARunningWorkout)
{
    struct Case {
        bool running;
        bool startAnyways;
        bool assistantFails;
        std::vector<std::string> done;
    };
    for (const Case &c : {Case{false, false, false, {"create 4x8 rows for me"}},
                          Case{true, false, false, {"ask"}},
                          Case{true, true, false, {"ask", "cancel running", "create 4x8 rows for me"}},
                          Case{false, false, true, {"create 4x8 rows for me", "error offline"}}}) {
        GridFakes fakes;
        fakes.running = c.running;
        fakes.startAnyways = c.startAnyways;
        fakes.assistantFails = c.assistantFails;
        WorkoutActionsGridViewModel grid(fakes.services());
        grid.transcribe(QStringLiteral("4x8 rows"), std::optional<QByteArray>());
        drainEvents();
        EXPECT_EQ(fakes.done, c.done);
    }
    GridFakes fakes;
    WorkoutActionsGridViewModel grid(fakes.services());
    grid.transcribe(QString(), std::optional<QByteArray>());
    drainEvents();
    EXPECT_TRUE(fakes.done.empty());
}

TEST_F(WorkoutActionsGrid, ItsTextsAreReadAgainWhenTheLanguageSwitches)
{
    WorkoutActionsGridViewModel grid(WorkoutActionsGridViewModel::Services{});
    QSignalSpy changed(&grid, &WorkoutActionsGridViewModel::changed);
    LocaleSettings &settings = LocaleSettings::instance();
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::de)));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::en)));
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
