#include "components/pages/workout-page/exercise-actions/exercise-form-cues.view-model.h"
#include "components/pages/workout-page/exercise-actions/exercise-player-actions.view-model.h"
#include "components/pages/workout-page/exercise-actions/next-prev-progression-preview.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.h"
#include "players/emom-exercise.player.h"

#include "app/players/player-fixture.h"
#include "support/english-record-texts.h"

using namespace movara;
using namespace movara::test_support;

namespace {

/// Levels A, B and C of one movement, the given one selected ("" for none).
BaseExerciseWorkout withProgressions(const std::string &selected)
{
    Json j = Json::parse(R"({"id": "e", "name": "Row", "sets": [{}],
        "progressions": [{"id": "a", "name": "A", "previewUrl": "a.webp"}, {"id": "b", "name": "B"},
                         {"id": "c", "name": "C"}]})");
    if (!selected.empty())
        j["selectedProgressionId"] = selected;
    return BaseExerciseWorkout::fromJson(j);
}

std::vector<std::string> keysOf(const std::vector<ExerciseAction> &actions)
{
    std::vector<std::string> keys;
    for (const auto &action : actions)
        keys.push_back(action.key);
    return keys;
}

class ExerciseActionsTest : public PlayerTest {
protected:
    ExercisePlayer &top(int index) { return *player->exercisePlayers()[static_cast<size_t>(index)]; }

    test::EnglishRecordTexts texts;
};

struct RowCase {
    const char *name;
    std::string selected;
    bool withProgressions;
    bool showAllSets;
    bool showNote;
    bool disableReplace;
    std::vector<std::string> keys;
    /// The exercise is an EMOM member of a superset, which gets the same row as a base exercise.
    bool emom = false;
};

class ActionRow : public ExerciseActionsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ActionRow, OffersTheActionsOfTheExerciseInTheirOrder)
{
    const RowCase &c = GetParam();
    BaseExerciseWorkout exercise = c.withProgressions ? withProgressions(c.selected) : exerciseWithSets("Row", 1);
    exercise.disableReplaceExercise = c.disableReplace;
    if (c.emom) {
        EmomExerciseWorkout emom;
        static_cast<BaseExerciseWorkout &>(emom) = exercise;
        makePlayer(workoutOfKinds(listOf(supersetOf(listOf(emom)))));
        ASSERT_TRUE(dynamic_cast<EmomExercisePlayer *>(&base(0)));
    } else {
        makePlayer(workoutOf({exercise}));
    }
    EXPECT_EQ(keysOf(exercisePlayerActions(base(0), {c.showAllSets, c.showNote})), c.keys);
}

const std::vector<RowCase> kActionRows = {
    RowCase{"plain", "", false, false, false, false, {"swap", "statistics"}},
    RowCase{"swap_disabled", "", false, false, false, true, {"statistics"}},
    RowCase{"sets_and_note", "", false, true, true, false, {"sets", "note", "swap", "statistics"}},
    RowCase{"first_level", "a", true, false, false, false, {"progress", "allProgressions", "swap", "statistics"}},
    RowCase{"middle_level", "b", true, false, false, false,
            {"progress", "regress", "allProgressions", "swap", "statistics"}},
    RowCase{"last_level", "c", true, false, false, false, {"regress", "allProgressions", "swap", "statistics"}},
    // With no level selected there is a next level by the exercise's own count (the list's first), though
    // no neighbour to step to: "Progress" shows, "Regress" does not.
    RowCase{"no_level_selected", "", true, false, false, false,
            {"progress", "allProgressions", "swap", "statistics"}}};

std::vector<RowCase> asEmomRows(std::vector<RowCase> rows)
{
    for (auto &row : rows)
        row.emom = true;
    return rows;
}

std::string actionRowName(const ::testing::TestParamInfo<RowCase> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(, ActionRow, ::testing::ValuesIn(kActionRows), actionRowName);
INSTANTIATE_TEST_SUITE_P(Emom, ActionRow, ::testing::ValuesIn(asEmomRows(kActionRows)), actionRowName);

TEST_F(ExerciseActionsTest, TheSensorButtonFollowsTheConnectionAndWhoMayUseIt)
{
    struct Case {
        const char *name;
        bool compatible;
        bool allowed;
        DistanceSensorLink::State state;
        std::optional<ExerciseAction> button;
    };
    const std::vector<Case> cases = {
        {"not allowed", true, false, DistanceSensorLink::State::disconnected, std::nullopt},
        {"incompatible", false, true, DistanceSensorLink::State::disconnected, std::nullopt},
        {"allowed", true, true, DistanceSensorLink::State::disconnected,
         ExerciseAction{"sensor", "Connect Tavik", "bluetooth", true, false}},
        {"connecting", true, true, DistanceSensorLink::State::connecting,
         ExerciseAction{"sensor", "Connecting...", "", false, true}},
        // While connected it shows on any exercise.
        {"connected", false, false, DistanceSensorLink::State::connected,
         ExerciseAction{"sensor", "Disconnect Tavik", "bluetooth", true, false}},
    };
    for (const auto &c : cases) {
        BaseExerciseWorkout exercise = exerciseWithSets("Row", 1);
        if (c.compatible)
            exercise.equipment = std::vector<std::string>{tavikCompatibleEquipment().front()};
        makePlayer(workoutOf({exercise}));
        ExerciseActionsInput input;
        input.sensor = c.state;
        input.sensorAllowed = c.allowed;
        const auto actions = exercisePlayerActions(top(0), input);
        const std::optional<ExerciseAction> last =
            actions.back().key == "sensor" ? std::optional<ExerciseAction>(actions.back()) : std::nullopt;
        EXPECT_EQ(last, c.button) << c.name;
    }
}

TEST_F(ExerciseActionsTest, GroupsOfferAnAlternativeBlockOnlyWhenThereIsOne)
{
    SupersetExerciseWorkout plain = supersetOf(listOf(exerciseWithSets("Row", 1)));
    plain.id = "block";
    SupersetExerciseWorkout withAlternative = plain;
    withAlternative.alternativeExercises.emplace();
    withAlternative.alternativeExercises->emplace_back(SupersetExerciseRoutine());
    makePlayer(workoutOfKinds(listOf(plain, withAlternative, alternativesOf(listOf(exerciseWithSets("Dip", 1))))));

    EXPECT_TRUE(exercisePlayerActions(top(0), {}).empty());
    EXPECT_EQ(keysOf(exercisePlayerActions(top(1), {})), std::vector<std::string>{"selectAlternative"});
    EXPECT_TRUE(exercisePlayerActions(top(2), {}).empty());

    // A warm-up block of the program offers the program's other blocks.
    SequentialSchedule program = SequentialSchedule::recordFromJson(Json::parse(R"({"id": "p", "scheme": "sequential",
        "warmupConfigs": [{"id": "w", "exercises": [{"id": "other", "name": "Other", "exercises": []},
                                                    {"id": "block", "name": "Block", "exercises": []}]}]})"));
    ExerciseActionsInput input;
    input.program = &program;
    EXPECT_EQ(keysOf(exercisePlayerActions(top(0), input)), std::vector<std::string>{"selectAlternative"});
}

TEST_F(ExerciseActionsTest, ProgressAndRegressStepTheLevelAndAnnounceIt)
{
    makePlayer(workoutOf({withProgressions("b")}));
    ExercisePlayerActionsViewModel actions(top(0), {});
    int announced = 0;
    QObject::connect(&actions, &ExercisePlayerActionsViewModel::actionsChanged, [&announced] { ++announced; });
    actions.trigger("progress");
    EXPECT_EQ(exercise(0).selectedProgressionId, "c");
    EXPECT_GE(announced, 1);
    actions.trigger("regress");
    actions.trigger("regress");
    EXPECT_EQ(exercise(0).selectedProgressionId, "a");

    // Without a selected level there is no neighbour to step to: the selection stays empty.
    makePlayer(workoutOf({withProgressions("")}));
    ExercisePlayerActionsViewModel unselected(top(0), {});
    unselected.trigger("progress");
    EXPECT_FALSE(exercise(0).selectedProgressionId);
}

TEST_F(ExerciseActionsTest, TheNeighboursOfTheSelectedLevel)
{
    struct Case {
        std::string selected;
        std::optional<std::string> previous;
        std::optional<std::string> next;
    };
    const std::vector<Case> cases = {{"a", std::nullopt, "B"}, {"b", "A", "C"}, {"c", "B", std::nullopt},
                                     {"", std::nullopt, std::nullopt}, {"gone", std::nullopt, std::nullopt}};
    for (const auto &c : cases) {
        const ProgressionNeighbours neighbours = progressionNeighbours(withProgressions(c.selected));
        EXPECT_TRUE(neighbours.hasProgressions);
        EXPECT_EQ(neighbours.previous ? std::optional<std::string>(neighbours.previous->name.toStdString()) : std::nullopt,
                  c.previous)
            << c.selected;
        EXPECT_EQ(neighbours.next ? std::optional<std::string>(neighbours.next->name.toStdString()) : std::nullopt, c.next)
            << c.selected;
    }
    // The level's preview, else the placeholder.
    EXPECT_EQ(progressionNeighbours(withProgressions("b")).previous->thumbnailUrl, "a.webp");
    EXPECT_EQ(progressionNeighbours(withProgressions("b")).next->thumbnailUrl, ExercisePreset::kDefaultPreviewImageUrl);
    EXPECT_FALSE(progressionNeighbours(exerciseWithSets("Row", 1)).hasProgressions);
}

TEST_F(ExerciseActionsTest, ThePreviewStepsAndOpensTheChoiceThenRendersAgain)
{
    makePlayer(workoutOf({withProgressions("b")}));
    int opened = 0;
    NextPrevProgressionPreviewViewModel preview(base(0), [&opened](BaseExercisePlayer &) {
        ++opened;
        return QtFuture::makeReadyFuture();
    });
    EXPECT_TRUE(preview.showsDivider());
    preview.progress();
    EXPECT_EQ(preview.previousName(), "B");
    EXPECT_FALSE(preview.hasNext());
    EXPECT_FALSE(preview.showsDivider());

    int renders = 0;
    QObject::connect(&preview, &NextPrevProgressionPreviewViewModel::changed, [&renders] { ++renders; });
    preview.viewAll();
    drainEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_GE(renders, 1);
}

struct CuesCase {
    const char *name;
    const char *exercise;
    bool shown;
    QString cues;
    QString audio;
};

class FormCues : public ::testing::TestWithParam<CuesCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(FormCues, TakeTheLevelsCuesWithItsAudioElseTheExercisesOwn)
{
    BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(Json::parse(GetParam().exercise));
    const ExerciseFormCuesLook look = exerciseFormCues(exercise);
    EXPECT_EQ(look.isShown(), GetParam().shown);
    EXPECT_EQ(look.cues, GetParam().cues);
    EXPECT_EQ(look.audioUrl, GetParam().audio);
}

INSTANTIATE_TEST_SUITE_P(
    , FormCues,
    ::testing::Values(
        CuesCase{"level_cues", R"({"id": "e", "name": "Row", "sets": [], "formCues": "Own", "audio_formCues": "own.mp3",
            "selectedProgressionId": "b", "progressions": [{"id": "b", "name": "B", "formCues": "Level",
            "audio_formCues": "level.mp3"}]})", true, "Level", "level.mp3"},
        CuesCase{"own_cues", R"({"id": "e", "name": "Row", "sets": [], "formCues": "Own", "audio_formCues": "own.mp3",
            "selectedProgressionId": "b", "progressions": [{"id": "b", "name": "B", "formCues": ""}]})",
                 true, "Own", "own.mp3"},
        CuesCase{"empty_cues_no_muscles", R"({"id": "e", "name": "Row", "sets": [], "formCues": ""})", false, "", ""},
        CuesCase{"empty_cues_with_muscles", R"({"id": "e", "name": "Row", "sets": [], "formCues": "", "muscleGroups": ["lats"]})",
                 true, "", ""},
        CuesCase{"mistakes_only", R"({"id": "e", "name": "Row", "sets": [], "commonMistakes": [{"id": "m", "title": "Swing"}]})",
                 false, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
