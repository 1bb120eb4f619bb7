#include "blocs/exercise-swap.flow.h"

#include "app/blocs/exercise-swap-fakes.h"
#include "app/players/player-fixture.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "players/superset-exercise.player.h"
#include "support/english-record-texts.h"

#include <QFuture>

#include <set>

using namespace movara;
using namespace movara::test_support;

namespace {

BaseExerciseWorkout pullExercise(const std::string &name, int sets, int completed = 0)
{
    BaseExerciseWorkout exercise = exerciseWithSets(name, sets);
    exercise.mainAbility = "pull";
    for (int i = 0; i < completed; ++i) {
        exercise.sets[static_cast<size_t>(i)].reps = 8;
    }
    return exercise;
}

constexpr const char *kRoutineOfRow = R"({"id": "r1", "name": "R",
    "exercises": [{"id": "row", "name": "Row", "type": "BASE_EXERCISE", "sets": 3}]})";

class ExerciseSwapFlowTest : public PlayerTest, protected SwapFlowFakes {
protected:
    ExerciseSwapFlowTest()
    {
        services.swapSources = &swapSources;
        flow = std::make_unique<ExerciseSwapFlow>(swapServices, pages);
    }

    /// A workout of the phase "phase-1" whose first exercise is the one swapped.
    BaseExercisePlayer &startWith(std::vector<BaseExerciseWorkout> exercises, std::optional<std::string> phaseId = "phase-1")
    {
        Workout workout = workoutOf(std::move(exercises));
        workout.phaseId = phaseId;
        workout.routineId = "r1";
        makePlayer(std::move(workout));
        return base(0);
    }

    void swap(ExerciseSwapFlow::EmptyManualSelection empty = ExerciseSwapFlow::EmptyManualSelection::removeAbility)
    {
        waitFor(flow->start(base(0), empty));
        drainEvents();
    }

    /// Swaps the running "Row" of the routine "r1" (planned as `planned`, made by `creator`) for "Ring Row"
    /// from the library, answering `scope` for where the change applies.
    void routineSwap(const char *planned, std::optional<std::string> creator, std::optional<std::string> scope)
    {
        schedule = nullptr;
        pages = FakeSwapPages();
        routineSaves = 0;
        routine = std::make_shared<Routine>(Routine::fromJson(Json::parse(planned)));
        routine->creatorUid = std::move(creator);
        BaseExerciseWorkout row = pullExercise("Row", 3);
        row.id = "row";
        startWith({row});
        swap();
        BaseExerciseRoutine chosen;
        chosen.id = "ring-row";
        chosen.name = "Ring Row";
        pages.routineApply(chosen, swapPreset("ring-row"), std::move(scope));
        drainEvents();
    }

    std::vector<std::string> selectedIn(size_t phase) const
    {
        const SchedulePhase &p = (*schedule->workingPhases())[phase];
        return (*p.abilityConfig->categories)[0].abilities->at(1).selectedOptions.value_or(std::vector<std::string>{});
    }

    test::EnglishRecordTexts texts;
    FakeSwapSources swapSources;
    FakeSwapPages pages;
    std::unique_ptr<ExerciseSwapFlow> flow;
};

struct ChoiceCase {
    std::vector<std::string> previous;
    std::vector<std::string> selection;
    std::optional<std::string> chosen;
};

class ChooseNewOption : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseNewOption, TakesTheFirstAddedElseTheLast)
{
    EXPECT_EQ(chooseNewOption(GetParam().selection, GetParam().previous), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(, ChooseNewOption,
                         ::testing::Values(ChoiceCase{{"p1", "p2"}, {"p1", "p2", "p3"}, "p3"},
                                           ChoiceCase{{"p1", "p2"}, {"p4", "p1", "p5"}, "p4"},
                                           ChoiceCase{{"p1", "p2", "p3"}, {"p1", "p2"}, "p2"},
                                           ChoiceCase{{"a", "b", "c", "d"}, {"a", "d"}, "d"},
                                           ChoiceCase{{"p1"}, {}, std::nullopt}));

TEST_F(ExerciseSwapFlowTest, OpensThePageOfTheProgramContextInItsOrderOfPrecedence)
{
    struct Case {
        const char *name;
        bool hasSchedule;
        bool phaseAbilities;
        std::optional<std::string> phaseId;
        std::string opened;
    };
    const std::vector<Case> cases = {
        {"no program", false, false, "phase-1", "routine:Row"},
        // The phase's ability wins over the program's.
        {"phase ability", true, true, "phase-1", "ability"},
        {"program ability by phase", true, false, "phase-1", "program:phase-1"},
        {"program ability by default", true, false, "phase-2", "program:default"},
    };
    for (const auto &c : cases) {
        schedule = c.hasSchedule ? swapFixtureSchedule(c.phaseAbilities) : nullptr;
        pages = FakeSwapPages();
        askedPrograms.clear();
        startWith({pullExercise("Row", 3)}, c.phaseId);
        swap();
        EXPECT_EQ(pages.opened, std::vector<std::string>{c.opened}) << c.name;
        // A workout without a program looks up the personal one.
        EXPECT_EQ(askedPrograms, std::vector<std::string>{"ACADEMY_SCHEDULE_BUILDER_ID"}) << c.name;
        EXPECT_EQ(pages.shownEquipment, c.hasSchedule ? std::vector<std::string>{"Rings"} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(ExerciseSwapFlowTest, AbilitySwapHandsEachPhaseThatHasAGroupAndWritesTheChoiceBackByPhase)
{
    for (bool templates : {false, true}) {
        schedule = swapFixtureSchedule(true, templates);
        pages = FakeSwapPages();
        startWith({pullExercise("Row", 3)});
        swap();
        ASSERT_EQ(pages.abilityConfigs.size(), 2u) << templates;
        for (auto &config : pages.abilityConfigs)
            config.selectedOptions = std::vector<std::string>{"p1", "p2", "p3"};
        pages.abilityApply(pages.abilityConfigs, {"Rings", "Bar"});
        drainEvents();

        EXPECT_EQ(exercise(0).name, "Preset p3") << templates;
        EXPECT_EQ(selectedIn(0), (std::vector<std::string>{"p1", "p2", "p3"})) << templates;
        EXPECT_EQ(selectedIn(2), (std::vector<std::string>{"p1", "p2", "p3"})) << templates;
        EXPECT_FALSE((*schedule->workingPhases())[1].abilityConfig) << templates;
        EXPECT_EQ((*schedule->questionnaire)["equipment"]["equipment"], Json::parse(R"(["Rings", "Bar"])"));
        EXPECT_TRUE(player->shouldUpdateProgram);
        EXPECT_EQ(pages.closed, 1);
        EXPECT_TRUE(pages.errors.empty()) << (pages.errors.empty() ? "" : pages.errors[0]);
    }
}

TEST_F(ExerciseSwapFlowTest, AFailedAbilitySwapChangesNeitherTheProgramNorTheWorkout)
{
    struct Case {
        const char *name;
        std::vector<std::string> selection;
        bool manual;
        std::set<std::string> presets;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"empty, not by hand", {}, false, {"p3"}, "Invalid selection, please report to support"},
        {"preset missing", {"p1", "p2", "p3"}, false, {}, "Could not swap exercise: the preset p3 was not found"},
    };
    for (const auto &c : cases) {
        schedule = swapFixtureSchedule(true);
        knownPresets = c.presets;
        pages = FakeSwapPages();
        startWith({pullExercise("Row", 3)});
        swap();
        for (auto &config : pages.abilityConfigs) {
            config.selectedOptions = c.selection;
            config.isManuelSelection = c.manual;
        }
        pages.abilityApply(pages.abilityConfigs, {"Bar"});
        drainEvents();

        EXPECT_EQ(pages.errors, std::vector<std::string>{c.error}) << c.name;
        EXPECT_EQ(pages.closed, 0) << c.name;
        EXPECT_EQ(exercise(0).name, "Row") << c.name;
        EXPECT_EQ(selectedIn(0), (std::vector<std::string>{"p1", "p2"})) << c.name;
        EXPECT_EQ((*schedule->questionnaire)["equipment"]["equipment"], Json::parse(R"(["Rings"])")) << c.name;
        EXPECT_FALSE(player->shouldUpdateProgram) << c.name;
    }
}

TEST_F(ExerciseSwapFlowTest, AnAbilityMissingFromAPhaseGroupEndsBeforeThePageOpens)
{
    schedule = swapFixtureSchedule(true);
    auto &secondGroup = *(*schedule->workingPhases())[2].abilityConfig;
    (*secondGroup.categories)[0].abilities->pop_back();
    startWith({pullExercise("Row", 3)});
    swap();
    EXPECT_TRUE(pages.opened.empty());
    ASSERT_EQ(pages.errors.size(), 1u);
    EXPECT_NE(pages.errors[0].find("pull"), std::string::npos);
}

TEST_F(ExerciseSwapFlowTest, AnEmptyHandMadeSelectionDropsTheAbilityFromTheActionRowOnly)
{
    for (auto empty : {ExerciseSwapFlow::EmptyManualSelection::removeAbility, ExerciseSwapFlow::EmptyManualSelection::invalid}) {
        const bool removes = empty == ExerciseSwapFlow::EmptyManualSelection::removeAbility;
        schedule = swapFixtureSchedule(true);
        pages = FakeSwapPages();
        BaseExerciseWorkout other = exerciseWithSets("Dip", 2);
        other.mainAbility = "push";
        ExerciseWorkoutList list;
        list.emplace_back(pullExercise("Row", 3));
        list.emplace_back(std::move(other));
        list.emplace_back(pullExercise("Chin-up", 3, 1));
        list.emplace_back(supersetOf(listOf(pullExercise("Ring Row", 2))));
        list.emplace_back(pullExercise("Pull-up", 3));
        Workout workout = workoutOfKinds(std::move(list));
        workout.phaseId = "phase-1";
        makePlayer(std::move(workout));
        swap(empty);
        for (auto &config : pages.abilityConfigs) {
            config.selectedOptions = std::vector<std::string>{};
            config.isManuelSelection = true;
        }
        pages.abilityApply(pages.abilityConfigs, {"Rings"});
        drainEvents();

        std::vector<std::string> names;
        for (auto &exercisePlayer : player->exercisePlayers())
            names.push_back(exercisePlayer->exercise().name);
        // The exercise with a completed set and the superset's member stay.
        const std::vector<std::string> kept = removes ? std::vector<std::string>{"Dip", "Chin-up", "Superset"}
                                                      : std::vector<std::string>{"Row", "Dip", "Chin-up", "Superset", "Pull-up"};
        EXPECT_EQ(names, kept);
        EXPECT_EQ(player->shouldUpdateProgram, removes);
        EXPECT_EQ(pages.closed, removes ? 1 : 0);
        EXPECT_EQ(pages.errors.size(), removes ? 0u : 1u);
    }
}

TEST_F(ExerciseSwapFlowTest, ProgramSwapRewritesTheAbilityOnceTheExerciseIsSwapped)
{
    schedule = swapFixtureSchedule(false);
    startWith({pullExercise("Row", 3)});
    swap();
    ASSERT_TRUE(pages.programAbility);
    ProgramAbility edited = *pages.programAbility;
    edited.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {"p3", "p1"}}, {"default", {"p9"}}};
    pages.programApply(edited, {"Bar"});
    drainEvents();

    EXPECT_EQ(exercise(0).name, "P3");
    const ProgramAbility &stored = (*(*schedule->programConfig->categories)[0].abilities)[0];
    EXPECT_EQ(*json::entry(*stored.selectedOptions, "phase-1"), (std::vector<std::string>{"p3", "p1"}));
    EXPECT_EQ((*schedule->questionnaire)["equipment"]["equipment"], Json::parse(R"(["Bar"])"));
    EXPECT_TRUE(player->shouldUpdateProgram);
}

TEST_F(ExerciseSwapFlowTest, AProgramSwapThatCannotSwapLeavesTheProgramAsItWas)
{
    struct Case {
        const char *name;
        std::vector<std::string> selection;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "Invalid selection, please report to support"},
        {"not an option", {"p1", "p2", "zz"}, "Could not swap exercise: the option zz is not among the ability's options"},
    };
    for (const auto &c : cases) {
        schedule = swapFixtureSchedule(false);
        pages = FakeSwapPages();
        startWith({pullExercise("Row", 3)});
        swap();
        ProgramAbility edited = *pages.programAbility;
        edited.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", c.selection}};
        pages.programApply(edited, {"Bar"});
        drainEvents();

        EXPECT_EQ(pages.errors, std::vector<std::string>{c.error}) << c.name;
        EXPECT_EQ(exercise(0).name, "Row") << c.name;
        const ProgramAbility &stored = (*(*schedule->programConfig->categories)[0].abilities)[0];
        EXPECT_EQ(*json::entry(*stored.selectedOptions, "phase-1"), (std::vector<std::string>{"p1", "p2"})) << c.name;
        EXPECT_EQ((*schedule->questionnaire)["equipment"]["equipment"], Json::parse(R"(["Rings"])")) << c.name;
        EXPECT_FALSE(player->shouldUpdateProgram) << c.name;
    }
}

TEST_F(ExerciseSwapFlowTest, AWorkoutOutsideTheProgramsPhasesNeedsASelectionForEveryPhase)
{
    schedule = swapFixtureSchedule(false);
    auto &ability = (*(*schedule->programConfig->categories)[0].abilities)[0];
    ability.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {"p1"}}};
    startWith({pullExercise("Row", 3)}, "phase-gone");
    swap();
    EXPECT_TRUE(pages.opened.empty());
    EXPECT_EQ(pages.errors, std::vector<std::string>{"Phase not found"});
}

TEST_F(ExerciseSwapFlowTest, RoutineSwapChangesTheWorkoutAndSavesOnlyTheUsersOwnRoutine)
{
    struct Case {
        const char *name;
        std::optional<std::string> scope;
        std::optional<std::string> creator;
        int saves;
        std::vector<std::string> snackbars;
    };
    const std::vector<Case> cases = {
        {"this workout", "workout", "me", 0, {}},
        {"no answer", std::nullopt, "me", 0, {}},
        {"own routine", "routine", "me", 1, {}},
        {"someone else's routine", "routine", "coach", 0,
         {"The swap applies to this workout only: the routine belongs to someone else."}},
    };
    for (const auto &c : cases) {
        routineSwap(kRoutineOfRow, c.creator, c.scope);

        EXPECT_EQ(exercise(0).name, "Preset ring-row") << c.name;
        EXPECT_EQ(pages.spinners, 1) << c.name;
        EXPECT_EQ(pages.closed, 1) << c.name;
        EXPECT_EQ(routineSaves, c.saves) << c.name;
        EXPECT_EQ(pages.snackbars, c.snackbars) << c.name;
        // A swap outside the program never has the finish adjust it.
        EXPECT_FALSE(player->shouldUpdateProgram) << c.name;
    }
}

TEST_F(ExerciseSwapFlowTest, AFailedRoutineSaveIsShownAndTheWorkoutKeepsTheSwap)
{
    struct Case {
        const char *name;
        const char *planned;
        bool loadFails;
        bool saveFails;
        int saves;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"save refused", kRoutineOfRow, false, true, 1, "Could not save the swap: permission denied"},
        {"routine not loaded", kRoutineOfRow, true, false, 0, "Could not save the swap: offline"},
        // Found among a group's alternatives, where the routine's swap cannot put another exercise.
        {"planned as an alternative", R"({"id": "r1", "name": "R", "exercises": [{"id": "choice",
            "name": "Choice", "type": "ALTERNATIVES_EXERCISE", "exercises": [{"id": "row", "name": "Row", "type": "BASE_EXERCISE",
            "sets": 3}]}]})",
         false, false, 0, "Could not save the swap: Exercise not found in routine"},
    };
    for (const auto &c : cases) {
        routineLoadFails = c.loadFails;
        routineSaveFails = c.saveFails;
        routineSwap(c.planned, "me", "routine");

        EXPECT_EQ(pages.errors, std::vector<std::string>{c.error}) << c.name;
        EXPECT_EQ(routineSaves, c.saves) << c.name;
        EXPECT_EQ(exercise(0).name, "Preset ring-row") << c.name;
        EXPECT_EQ(pages.closed, 1) << c.name;
        EXPECT_TRUE(pages.snackbars.empty()) << c.name;
    }
}

TEST_F(ExerciseSwapFlowTest, AWarmUpSwapSavedForAllWorkoutsMarksTheProgramOnlyWhenItsChoiceChanged)
{
    struct Case {
        const char *name;
        bool inProgram;
        bool forAll;
        bool adjusts;
    };
    const std::vector<Case> cases = {{"saved for all", true, true, true},
                                     {"this workout only", true, false, false},
                                     {"not in the program", false, true, false}};
    for (const auto &c : cases) {
        Json program = Json::parse(R"({"id": "ACADEMY_SCHEDULE_BUILDER_ID", "scheme": "sequential",
            "warmupConfigs": [{"id": "w", "selectedOptions": ["block"], "exercises": [
                {"id": "block", "name": "Block", "exercises": []}, {"id": "other", "name": "Other", "exercises": []}]}]})");
        if (!c.inProgram)
            program["warmupConfigs"][0]["exercises"].erase(0);
        schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(program));
        pages = FakeSwapPages();
        SupersetExerciseWorkout block = supersetOf(listOf(exerciseWithSets("Row", 1)), true);
        block.id = "block";
        makePlayer(workoutOfKinds(listOf(block)));
        auto *superset = dynamic_cast<SupersetExercisePlayer *>(player->exercisePlayers()[0].get());
        ASSERT_TRUE(superset);
        SupersetExerciseRoutine picked = SupersetExerciseRoutine::fromJson(Json::parse(
            R"({"id": "other", "name": "Other", "exercises": [{"id": "dip", "name": "Dip", "type": "BASE_EXERCISE", "sets": 2}]})"));
        flow->selectAlternative(*superset);
        drainEvents();
        // The running block, and the program's blocks when it offers it, else the block's own alternatives.
        EXPECT_EQ(pages.opened, std::vector<std::string>{c.inProgram ? "superset:block:2" : "superset:block:0"}) << c.name;
        pages.supersetApply(picked, c.forAll);
        drainEvents();

        EXPECT_EQ(player->exercisePlayers()[0]->exercise().name, "Other") << c.name;
        EXPECT_EQ(player->shouldUpdateProgram, c.adjusts) << c.name;
        const auto &selected = (*schedule->warmupConfigs)[0].selectedOptions;
        EXPECT_EQ(*selected, c.adjusts ? std::vector<std::string>{"other"} : std::vector<std::string>{"block"}) << c.name;
        EXPECT_EQ(pages.snackbars, std::vector<std::string>{"Exercise swapped"}) << c.name;
        EXPECT_EQ(pages.closed, 1) << c.name;
    }
}

} // namespace
