#include "auto_router/client-routes.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "components/shared/exercises/summary-items/exercise-summaries.singleton.h"
#include "components/shared/exercises/summary-items/exercise-summary-actions.h"
#include "components/shared/exercises/summary-items/summary-video-check.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/resistance-band-option.model.h"
#include "utils/debug-print.h"
#include "utils/logging.h"

#include "../../auto_router/router-fixture.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::waitUntil;

namespace {

ExerciseHandle summaryViewsLog(const std::string &json)
{
    return ExerciseHandle::log(exerciseFromJsonWorkout(Json::parse(json)));
}

SummarySetRowLook rowAt(const ExerciseHandle &exercise, int index)
{
    return ExerciseSummaries::rows(exercise).at(index).value<SummarySetRowLook>();
}

class ExerciseSummaryViews : public ::testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(ExerciseSummaryViews, ListIsLoadingEmptyOrOneItemPerExercise)
{
    const WorkoutSummaryLook loading = WorkoutSummaryLook::of(std::nullopt);
    EXPECT_TRUE(loading.loading);
    EXPECT_FALSE(loading.empty) << "a workout still loading shows the spinner, not the notice";

    Workout workout = Workout::fromJson(Json::parse(R"({"id": "w", "name": "Upper"})"));
    const WorkoutSummaryLook notLoaded = WorkoutSummaryLook::of(workout);
    EXPECT_FALSE(notLoaded.loading);
    EXPECT_TRUE(notLoaded.empty) << "an absent exercise list counts as empty";

    workout = Workout::fromJson(Json::parse(R"({"id": "w", "name": "Upper", "exercises": [
        {"type": "BASE_EXERCISE", "id": "a", "name": "Dip", "sets": []},
        {"type": "EMOM_TYPE", "id": "b", "name": "Burpee", "sets": []}]})"));
    const WorkoutSummaryLook full = WorkoutSummaryLook::of(workout);
    EXPECT_FALSE(full.empty);
    ASSERT_EQ(full.exercises.size(), 2);
    const auto second = full.exercises[1].value<ExerciseHandle>();
    EXPECT_EQ(ExerciseSummaries::kind(second), "notImplemented");
    EXPECT_EQ(ExerciseSummaries::notImplementedText(second), "Not implemented EmomExerciseWorkout");
}

TEST_F(ExerciseSummaryViews, RowsCarryTheBadgeBandAndVideoSlot)
{
    const auto exercise = summaryViewsLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Lunge", "sets": [
        {"isLeft": true, "reps": 8, "resistanceBand": "heavy"},
        {"isRight": true, "reps": 8, "attachment": {"id": "a", "fileUrl": "https://m.example/v.mp4?token=t"}},
        {"isLeft": true}]})");
    std::vector<QString> labels;
    for (int i = 0; i < 3; ++i)
        labels.push_back(rowAt(exercise, i).indexLabel);
    EXPECT_EQ(labels, (std::vector<QString>{"1L", "1R", "2L"}));

    const SummarySetRowLook banded = rowAt(exercise, 0);
    EXPECT_TRUE(banded.completed);
    ASSERT_TRUE(banded.hasBand);
    EXPECT_EQ(banded.bandColor, QColor::fromRgba(bandOption(ResistanceBandValue::heavy).color));
    EXPECT_TRUE(banded.videoSlot) << "every row has the slot once one set has a video";
    EXPECT_FALSE(banded.hasVideo);
    EXPECT_TRUE(banded.debugLine.isEmpty());

    const SummarySetRowLook filmed = rowAt(exercise, 1);
    EXPECT_FALSE(filmed.hasBand);
    EXPECT_TRUE(filmed.hasVideo);
    EXPECT_FALSE(filmed.needsFileCheck) << "an uploaded recording shows at once";
    EXPECT_FALSE(filmed.debugLine.contains("token"));
}

TEST_F(ExerciseSummaryViews, AlternativesGiveTheMemberDoneAndSupersetsTheirMembers)
{
    const auto group = summaryViewsLog(R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either",
        "selectedExercise": 5, "exercises": [{"type": "BASE_EXERCISE", "id": "m0", "name": "Dip", "sets": []},
                                              {"type": "BASE_EXERCISE", "id": "m1", "name": "Row", "sets": []}]})");
    const ExerciseHandle shown = ExerciseSummaries::alternative(group);
    ASSERT_TRUE(shown.isValid());
    EXPECT_EQ(shown.log()->id, "m0") << "a position outside the group shows the first";

    const auto superset = summaryViewsLog(R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair",
        "currentPlayerIndex": 0, "exercises": [{"type": "BASE_EXERCISE", "id": "m0", "name": "Dip", "sets": []},
                                               {"type": "BASE_EXERCISE", "id": "m1", "name": "Row", "sets": []}]})");
    EXPECT_EQ(ExerciseSummaries::supersetName(superset), "Pair");
    const QVariantList members = ExerciseSummaries::members(superset);
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[1].value<ExerciseHandle>().log()->id, "m1");
}

struct SummaryRouterFixture : movara::test_support::AppTableFixture {
    PageCatalog catalog = movara::test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;
    ExerciseSummaryActions actions;
    SummaryRouterFixture() : AppTableFixture(true, MovaraAppId::MOVARA, false)
    {
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        session.signInAsCoach();
        router->navigate(std::string("/coaching/home"));
        actions.setRouter(router->navigator());
        actions.setUserId("coach-1");
        actions.setIsCoach(true);
    }
    const PageRouteInfo &shown()
    {
        StackRouter *navigator = router->navigator();
        while (navigator->top()->childRouter() && navigator->top()->childRouter()->top())
            navigator = navigator->top()->childRouter();
        return navigator->top()->route();
    }
};

TEST_F(ExerciseSummaryViews, StatisticsOpenForThePresetOrTheExercisesOwnId)
{
    SummaryRouterFixture f;
    QSignalSpy asked(&f.actions, &ExerciseSummaryActions::statisticsRequested);
    const auto withPreset = summaryViewsLog(
        R"({"type": "BASE_EXERCISE", "id": "e1", "presetId": "bench", "name": "Bench", "sets": []})");
    f.actions.openStatistics(withPreset);
    ASSERT_EQ(f.shown().routeName, "BaseExerciseStatisticsRoute");
    const auto *args = dynamic_cast<const BaseExerciseStatisticsRouteArgs *>(f.shown().args.get());
    ASSERT_TRUE(args);
    EXPECT_EQ(args->presetId, "bench");
    ASSERT_TRUE(args->preset);
    EXPECT_EQ(args->preset->localizedName(), "Bench");

    f.actions.openStatistics(summaryViewsLog(R"({"type": "BASE_EXERCISE", "id": "e2", "name": "Dip", "sets": []})"));
    const auto *own = dynamic_cast<const BaseExerciseStatisticsRouteArgs *>(f.shown().args.get());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->presetId, "e2");
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked[1][0].toString(), "e2");
}

TEST_F(ExerciseSummaryViews, SetPageOpensAndItsClosingIsReported)
{
    SummaryRouterFixture f;
    QSignalSpy closed(&f.actions, &ExerciseSummaryActions::setPageClosed);
    const auto exercise = summaryViewsLog(R"({"type": "BASE_EXERCISE", "id": "e", "entryId": "en1",
        "createdBy": "client-7", "name": "Dip", "sets": [{"id": "s1", "reps": 8}, {"id": "s2", "reps": 6}]})");
    f.actions.openSetPage(exercise, 5);
    EXPECT_NE(f.shown().routeName, "ExerciseSetNoteRoute") << "a position outside the sets opens nothing";

    f.actions.openSetPage(exercise, 1);
    ASSERT_EQ(f.shown().routeName, "ExerciseSetNoteRoute");
    const auto *args = dynamic_cast<const ExerciseSetNoteRouteArgs *>(f.shown().args.get());
    ASSERT_TRUE(args);
    EXPECT_EQ(args->setId, "s2");
    EXPECT_EQ(args->uid, "client-7");
    EXPECT_FALSE(args->messageThread);
    drainEvents();
    EXPECT_EQ(closed.count(), 0);

    StackRouter *navigator = f.router->navigator();
    while (navigator->top()->route().routeName != "ExerciseSetNoteRoute")
        navigator = navigator->top()->childRouter();
    navigator->pop();
    EXPECT_TRUE(waitUntil([&] { return closed.count() == 1; }));
}

/// The camera slot of rows whose recording is or is not on this device.
class SummaryCamera : public ExerciseSummaryViews {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        test::FakeModelServices::setAppDataFolder(folder);
        previousPrinter = setDebugPrinter([this](std::string_view line) { printed.emplace_back(line); });
    }
    void TearDown() override
    {
        setDebugPrinter(previousPrinter);
        SummaryVideoCheck::setCheckStarter(previousStarter);
        test::FakeModelServices::setAppDataFolder(std::nullopt);
        std::filesystem::remove_all(folder);
    }
    SummarySetRowLook localRow(const std::string &setId)
    {
        const std::string path = (folder / "v.mp4").string();
        return rowAt(summaryViewsLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": [
            {"id": ")" + setId + R"(", "reps": 8, "attachment": {"id": "a", "localPath": ")" + path + R"("}}]})"), 0);
    }

    // One folder per process: the shards of this executable run side by side, and a fixed name let one
    // shard's clean-up remove the recording another shard had just written.
    QTemporaryDir scratch;
    const std::filesystem::path folder = scratch.path().toStdString();
    DebugPrinter previousPrinter;
    SummaryVideoCheck::CheckStarter previousStarter = SummaryVideoCheck::setCheckStarter(nullptr);
    std::vector<std::string> printed;
};

TEST_F(SummaryCamera, LocalRecordingShowsOnlyOnceFound)
{
    // Nothing shows while the check runs (held open here: the real one may be done before it is asked).
    auto pending = std::make_shared<QPromise<bool>>();
    pending->start();
    SummaryVideoCheck::setCheckStarter([pending](const QString &) { return pending->future(); });
    SummaryVideoCheck waiting;
    waiting.setRow(localRow("held"));
    EXPECT_TRUE(waiting.checking());
    EXPECT_FALSE(waiting.showIcon()) << "nothing while the check runs";
    pending->addResult(true);
    pending->finish();
    ASSERT_TRUE(waitUntil([&] { return !waiting.checking(); }));
    EXPECT_TRUE(waiting.showIcon());

    SummaryVideoCheck::setCheckStarter(previousStarter);
    const SummarySetRowLook row = localRow("gone");
    ASSERT_TRUE(row.needsFileCheck);
    SummaryVideoCheck missing;
    missing.setRow(row);
    ASSERT_TRUE(waitUntil([&] { return !missing.checking(); }));
    EXPECT_FALSE(missing.showIcon());

    QFile file(QString::fromStdString((folder / "v.mp4").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SummaryVideoCheck found;
    found.setRow(localRow("here"));
    ASSERT_TRUE(waitUntil([&] { return !found.checking(); }));
    EXPECT_TRUE(found.showIcon());
}

TEST_F(SummaryCamera, FailingToStartTheCheckLogsAndShowsTheCamera)
{
    SummaryVideoCheck::setCheckStarter([](const QString &) -> QFuture<bool> {
        throw std::runtime_error("no worker");
    });
    std::vector<LogRecord> records;
    auto subscription = Logger::listen([&](const LogRecord &record) { records.push_back(record); });
    SummaryVideoCheck check;
    check.setRow(localRow("s9"));
    EXPECT_TRUE(check.showIcon());
    EXPECT_FALSE(check.checking());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, LogLevel::severe);
    EXPECT_EQ(records[0].message, "Error checking if video exists: no worker");
}

TEST_F(SummaryCamera, DebugLineIsThrottled)
{
    SummaryVideoCheck::setCheckStarter([](const QString &) { return QtFuture::makeReadyFuture(true); });
    SummaryVideoCheck first;
    first.setRow(localRow("throttled"));
    SummaryVideoCheck again;
    again.setRow(localRow("throttled"));
    ASSERT_EQ(printed.size(), 1u) << "the same line twice within the interval prints once";
    EXPECT_TRUE(printed[0].starts_with("[summary] set=throttled hasVideoAttached=true"));

    const auto now = std::chrono::steady_clock::now();
    EXPECT_TRUE(summaryDebugLineDue("line", now));
    EXPECT_FALSE(summaryDebugLineDue("line", now + std::chrono::seconds(4)));
    EXPECT_TRUE(summaryDebugLineDue("line", now + SummaryVideoCheck::kDebugLineInterval));
}

} // namespace
