#include "components/pages/workout-page/overview/exercise-player-preview.view-model.h"
#include "components/pages/workout-page/overview/workout-overview.page.h"
#include "components/pages/workout-page/workout-exercise-items/warmup-player.view-model.h"

#include "app/players/player-fixture.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/alternatives-exercise.player.h"
#include "players/superset-exercise.player.h"
#include "support/english-record-texts.h"

#include <QPromise>

using namespace movara;
using namespace movara::test_support;

namespace {

template <typename... Kinds> ExerciseWorkoutList overviewList(Kinds... kinds)
{
    ExerciseWorkoutList list;
    (list.emplace_back(std::move(kinds)), ...);
    return list;
}

SupersetExerciseWorkout overviewSuperset(const std::string &name, ExerciseWorkoutList members, bool warmup)
{
    SupersetExerciseWorkout superset;
    superset.name = name;
    superset.exercises = std::move(members);
    superset.isWarmup = warmup;
    return superset;
}

BaseExerciseWorkout optionalExercise(const std::string &name, bool included)
{
    BaseExerciseWorkout exercise = exerciseWithSets(name, 2);
    exercise.isOptional = true;
    exercise.isIncluded = included;
    return exercise;
}

class WorkoutOverviewTest : public PlayerTest {
protected:
    void SetUp() override { prefer("PLAY_GET_READY", false); }

    /// A superset of three, a warm-up block of three, an optional exercise left out, then two exercises.
    WorkoutPlayer &fixtureWorkout()
    {
        return makePlayer(workoutOfKinds(overviewList(
            overviewSuperset("Push Pull", overviewList(exerciseWithSets("A", 2), exerciseWithSets("B", 2), exerciseWithSets("C", 2)), false),
            overviewSuperset("Warm-up", overviewList(exerciseWithSets("W1", 1), exerciseWithSets("W2", 1), exerciseWithSets("W3", 1)), true),
            optionalExercise("Extra", false), exerciseWithSets("D", 2), exerciseWithSets("E", 2))));
    }

    WorkoutOverviewViewModel &overview()
    {
        if (!m_overview) {
            WorkoutOverviewServices services;
            services.workoutPlayer = [this] { return player.get(); };
            services.nowMs = [this] { return now; };
            services.askInclude = [this] {
                ++includeQuestions;
                return QtFuture::makeReadyFuture(includeAnswer);
            };
            services.openPage = [this](int page) { opened.push_back(page); };
            services.assistantAllowed = [this] { return assistantAllowed; };
            m_overview = std::make_unique<WorkoutOverviewViewModel>(std::move(services));
        }
        return *m_overview;
    }
    ExercisePlayerPreviewViewModel &tile(int index)
    {
        return *qobject_cast<ExercisePlayerPreviewViewModel *>(overview().tiles().at(index));
    }

    test::EnglishRecordTexts texts;
    int64_t now = 0;
    bool includeAnswer = true;
    int includeQuestions = 0;
    bool assistantAllowed = false;
    std::vector<int> opened;
    std::unique_ptr<WorkoutOverviewViewModel> m_overview;
};

TEST_F(WorkoutOverviewTest, PageIndicesCountThePagesOfTheRowsBefore)
{
    fixtureWorkout();
    // +3 after the superset of three, +1 after the warm-up block, +0 after the excluded optional exercise.
    EXPECT_EQ(overviewPageIndices(*player), (std::vector<int>{0, 3, 4, 4, 5}));
    EXPECT_EQ(tile(3).index(), 4);
    EXPECT_EQ(tile(0).kind(), "superset");
    EXPECT_EQ(tile(1).kind(), "warmup");
    // Members of the superset count on from the superset's own index.
    const QList<QObject *> members = tile(0).members();
    ASSERT_EQ(members.size(), 3);
    EXPECT_EQ(qobject_cast<ExercisePlayerPreviewViewModel *>(members[2])->index(), 2);

    tile(2).toggleIncluded();
    EXPECT_EQ(overviewPageIndices(*player), (std::vector<int>{0, 3, 4, 5, 6}));
    EXPECT_EQ(tile(4).index(), 6);
}

TEST_F(WorkoutOverviewTest, LeavingTheSettingsTellsThePlayerViews)
{
    fixtureWorkout();
    QPromise<void> left;
    left.start();
    WorkoutOverviewServices services;
    services.workoutPlayer = [this] { return player.get(); };
    services.openSettings = [&left] { return left.future(); };
    WorkoutOverviewViewModel withSettings(std::move(services));
    const int before = workoutAnnouncements;
    withSettings.openSettings();
    drainEvents();
    EXPECT_EQ(workoutAnnouncements, before);
    left.finish();
    drainEvents();
    EXPECT_EQ(workoutAnnouncements, before + 1);
}

TEST_F(WorkoutOverviewTest, RunningTimeAndExerciseCount)
{
    const std::vector<std::tuple<std::optional<int64_t>, int64_t, QString>> times = {
        {0, 3661000, "01:01:01"}, {1000, 31500, "00:30"}, {std::nullopt, 50000, "00:00"}};
    for (const auto &[startedAt, at, text] : times)
        EXPECT_EQ(workoutDurationText(startedAt, at), text);

    makePlayer(workoutOf({exerciseWithSets("A", 1)}));
    EXPECT_EQ(overview().exerciseCountText(), "1 Exercise");
    player->removeExercise(0);
    EXPECT_EQ(overview().exerciseCountText(), "0 Exercises");
    EXPECT_TRUE(overview().isEmpty());
    EXPECT_TRUE(overview().tiles().isEmpty());

    // Two supersets of two and two plain exercises are six exercises, not four entries; a group of
    // alternatives is one of them.
    makePlayer(workoutOfKinds(listOf(supersetOf(listOf(exerciseWithSets("A", 1), exerciseWithSets("B", 1))),
                                     supersetOf(listOf(exerciseWithSets("C", 1), exerciseWithSets("D", 1))),
                                     exerciseWithSets("E", 1),
                                     alternativesOf(listOf(exerciseWithSets("F", 1), exerciseWithSets("G", 1))))));
    EXPECT_EQ(overview().exerciseCountText(), "6 Exercises");
}

TEST_F(WorkoutOverviewTest, TheAssistantButtonShowsOnSmallScreensWhenTheSwitchAllowsIt)
{
    makePlayer(workoutOf({exerciseWithSets("A", 1)}));
    EXPECT_FALSE(overview().showAssistantButton(800));
    m_overview.reset();
    assistantAllowed = true;
    EXPECT_TRUE(overview().showAssistantButton(991));
    EXPECT_FALSE(overview().showAssistantButton(992));
    EXPECT_TRUE(overview().assistantAllowed());
}

TEST_F(WorkoutOverviewTest, ChoosingBeforePlayMakesTheExerciseCurrentAfterwardsOnlyShowsIt)
{
    makePlayer(workoutOf({exerciseWithSets("A", 2), exerciseWithSets("B", 2), exerciseWithSets("C", 2)}));
    tile(2).tap();
    EXPECT_EQ(player->currentBasePlayer(), &base(2));
    EXPECT_EQ(opened, std::vector<int>{2});

    player->playPause();
    tile(1).tap();
    EXPECT_EQ(player->currentBasePlayer(), &base(2));
    EXPECT_EQ(opened, (std::vector<int>{2, 1}));
}

TEST_F(WorkoutOverviewTest, AnExcludedExerciseIsIncludedOnlyWhenTheUserSaysSo)
{
    makePlayer(workoutOfKinds(overviewList(exerciseWithSets("A", 1), optionalExercise("Extra", false))));
    includeAnswer = false;
    ASSERT_TRUE(waitFor(overview().selectExercise(1, &base(1))));
    EXPECT_EQ(includeQuestions, 1);
    EXPECT_FALSE(exercise(1).isIncluded.value_or(false));
    EXPECT_TRUE(opened.empty());

    includeAnswer = true;
    ASSERT_TRUE(waitFor(overview().selectExercise(1, &base(1))));
    EXPECT_EQ(exercise(1).isIncluded, true);
    EXPECT_EQ(opened, std::vector<int>{1});
}

TEST_F(WorkoutOverviewTest, ReorderAndDeleteKeepTheCurrentExercise)
{
    makePlayer(workoutOf({exerciseWithSets("A", 2), exerciseWithSets("B", 2), exerciseWithSets("C", 2)}));
    player->goToSet(base(1));
    overview().reorder(0, 3);
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "B");
    EXPECT_EQ(exercise(2).name, "A");
    overview().remove(2);
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "B");
    ASSERT_EQ(overview().tiles().size(), 2);
    EXPECT_EQ(tile(0).name(), "B");
}

TEST_F(WorkoutOverviewTest, ADroppedRowTakesThePlaceOfTheRowItWasDroppedOn)
{
    const struct {
        int from;
        int to;
        const char *order;
    } drops[] = {{0, 2, "BCA"}, {2, 0, "CAB"}, {0, 1, "BAC"}, {0, 9, "BCA"}, {2, -4, "CAB"}, {1, 1, "ABC"}, {3, 0, "ABC"}};
    for (const auto &drop : drops) {
        m_overview.reset();
        makePlayer(workoutOf({exerciseWithSets("A", 2), exerciseWithSets("B", 2), exerciseWithSets("C", 2)}));
        player->goToSet(base(1));
        overview().moveRow(drop.from, drop.to);
        std::string order;
        for (int i = 0; i < 3; ++i)
            order += exercise(i).name;
        EXPECT_EQ(order, drop.order) << drop.from << " to " << drop.to;
        EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "B");
    }
}

TEST_F(WorkoutOverviewTest, TheTutorOpensThePresetOrTheLevelsParentAtIt)
{
    BaseExerciseWorkout own = exerciseWithSets("Own", 1);
    own.presetId = "squat";
    BaseExerciseWorkout level = exerciseWithSets("Level", 1);
    level.presetId = "squat-2";
    level.parentPresetId = "squat";
    makePlayer(workoutOfKinds(overviewList(
        overviewSuperset("Pair", overviewList(std::move(own), std::move(level)), false), exerciseWithSets("Plain", 1))));
    std::vector<navigation::PresetTarget> opened;
    WorkoutOverviewServices services;
    services.workoutPlayer = [this] { return player.get(); };
    services.nowMs = [] { return int64_t(0); };
    services.openPresetPage = [&opened](const navigation::PresetTarget &target) { opened.push_back(target); };
    m_overview = std::make_unique<WorkoutOverviewViewModel>(std::move(services));

    const QList<QObject *> members = tile(0).members();
    for (QObject *member : members)
        qobject_cast<ExercisePlayerPreviewViewModel *>(member)->openTutor();
    EXPECT_FALSE(tile(1).hasTutor());
    tile(1).openTutor();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].ownPresetId, "squat");
    EXPECT_FALSE(opened[0].parentPresetId);
    EXPECT_EQ(opened[1].ownPresetId, "squat-2");
    EXPECT_EQ(opened[1].parentPresetId, "squat");
}

TEST_F(WorkoutOverviewTest, TilesLightTheCurrentExerciseAndAGroupShowsItsSelectedAlternative)
{
    AlternativesExerciseWorkout group;
    group.exercises = overviewList(
        overviewSuperset("Warm-up A", overviewList(exerciseWithSets("W1", 1)), true),
        overviewSuperset("Warm-up B", overviewList(exerciseWithSets("W2", 1)), true),
        overviewSuperset("Warm-up C", overviewList(exerciseWithSets("W3", 1)), true));
    group.selectedExercise = 1;
    makePlayer(workoutOfKinds(overviewList(exerciseWithSets("A", 1), std::move(group), optionalExercise("Extra", false))));
    EXPECT_EQ(tile(0).fill(), "primaryAccent");
    EXPECT_EQ(tile(1).kind(), "warmup");
    EXPECT_EQ(tile(1).name(), "Warm-up B");
    EXPECT_EQ(tile(1).subtitle(), "2 Alternatives");
    EXPECT_EQ(tile(1).fill(), "");
    EXPECT_EQ(tile(2).fill(), "background05");

    int scrolls = 0;
    QObject::connect(&tile(0), &ExercisePlayerPreviewViewModel::scrollIntoView, [&scrolls] { ++scrolls; });
    player->updateWorkoutPlayerSubject();
    player->updateWorkoutPlayerSubject();
    // A base tile brings itself into view once in its life.
    EXPECT_EQ(scrolls, 1);
}

struct WarmupRowCase {
    bool current;
    int64_t inPlay;
    bool resting;
    std::optional<int> row;
};

TEST(WarmupCurrentRowTest, TheNextRowWhileRestingNoneAfterTheLast)
{
    const std::vector<WarmupRowCase> cases = {
        {true, 1, false, 1}, {true, 1, true, 2}, {true, 2, true, std::nullopt}, {false, 0, false, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(warmupCurrentRow(c.current, c.inPlay, c.resting, 3), c.row) << c.inPlay << c.resting;
}

class WarmupPlayerTest : public WorkoutOverviewTest {
protected:
    WarmupExercisePlayerViewModel &page()
    {
        makePlayer(workoutOfKinds(overviewList(
            overviewSuperset("Warm-up", overviewList(exerciseWithSets("W1", 1), exerciseWithSets("W2", 1), exerciseWithSets("W3", 1)), true),
            exerciseWithSets("A", 2))));
        auto &block = static_cast<SupersetExercisePlayer &>(*player->exercisePlayers()[0]);
        m_page = std::make_unique<WarmupExercisePlayerViewModel>(block, settings, [this](const QString &question) {
            questions.push_back(question);
            return QtFuture::makeReadyFuture(skipAnswer);
        });
        return *m_page;
    }
    SupersetExercisePlayer &block() { return static_cast<SupersetExercisePlayer &>(*player->exercisePlayers()[0]); }
    QVariantMap row(int index) { return m_page->rows().at(index).toMap(); }

    std::vector<QString> questions;
    bool skipAnswer = true;
    std::unique_ptr<WarmupExercisePlayerViewModel> m_page;
};

TEST_F(WarmupPlayerTest, WhileRestingAfterMemberTwoRowThreeIsCurrentAndRowTwosRestRuns)
{
    page();
    block().supersetExercise().currentPlayerIndex = 1;
    block().playerState().setResting(true);
    EXPECT_FALSE(row(1)["isCurrent"].toBool());
    EXPECT_TRUE(row(2)["isCurrent"].toBool());
    EXPECT_TRUE(row(1)["restHighlighted"].toBool());
    EXPECT_FALSE(row(2)["restHighlighted"].toBool());
    EXPECT_EQ(row(2)["number"].toString(), "3.");

    block().supersetExercise().currentPlayerIndex = 2;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(row(i)["isCurrent"].toBool()) << i;
    EXPECT_TRUE(row(2)["restHighlighted"].toBool());
}

TEST_F(WarmupPlayerTest, SkippingAsksFirstAndTheCurrentRowCannotBeSkippedTo)
{
    page();
    ASSERT_TRUE(waitFor(m_page->skipTo(0)));
    EXPECT_TRUE(questions.empty());

    skipAnswer = false;
    ASSERT_TRUE(waitFor(m_page->skipTo(2)));
    EXPECT_EQ(questions, std::vector<QString>{"Skip to 3. Warm-up now?"});
    EXPECT_EQ(block().supersetExercise().currentPlayerIndex, 0);

    skipAnswer = true;
    ASSERT_TRUE(waitFor(m_page->skipTo(2)));
    EXPECT_EQ(block().supersetExercise().currentPlayerIndex, 2);
    EXPECT_EQ(player->currentBasePlayer()->baseExercise().name, "W3");
}

} // namespace
