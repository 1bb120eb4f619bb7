#include "components/pages/routine-page/routine-exercises/ability-option-preview.h"
#include "components/pages/routine-page/routine-exercises/warmup-exercise-preview.h"

#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "support/english-record-texts.h"
#include "support/schedule-fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movara;

namespace {

ExerciseHandle previewWarmupBlock(const std::string &id, const std::string &members)
{
    return ExerciseHandle::plan(ValuePtr<ExerciseRoutine>(SupersetExerciseRoutine::fromJson(
        Json::parse(R"({"type": "SUPERSET", "name": "Warm-up", "isWarmup": true, "id": ")" + id + R"(", "exercises": )" + members + "}"))));
}

std::string previewMembers(int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"type": "BASE_EXERCISE", "id": "m)" + std::to_string(i) + R"(", "name": "Move )" +
                std::to_string(i + 1) + R"("})";
    return list + "]";
}

struct WarmupBadgeCase {
    int position;
    std::optional<int64_t> sets;
    const char *badge;
};

class WarmupMemberBadge : public ::testing::TestWithParam<WarmupBadgeCase> {};

TEST_P(WarmupMemberBadge, SetsFromTwoElseThePlace)
{
    EXPECT_EQ(warmupMemberBadge(GetParam().position, GetParam().sets).toStdString(), GetParam().badge);
}

INSTANTIATE_TEST_SUITE_P(, WarmupMemberBadge,
                         ::testing::Values(WarmupBadgeCase{0, std::nullopt, "1."}, WarmupBadgeCase{1, 1, "2."}, WarmupBadgeCase{0, 3, "3x"},
                                           WarmupBadgeCase{4, 2, "2x"}));

struct WarmupListCase {
    int members;
    const char *caption;
    int visibleRows;
};

class WarmupMemberList : public ::testing::TestWithParam<WarmupListCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(WarmupMemberList, CaptionAndRowsInView)
{
    WarmupExercisePreviewState state;
    state.setExercise(previewWarmupBlock("w", previewMembers(GetParam().members)));
    EXPECT_EQ(state.caption().toStdString(), GetParam().caption);
    EXPECT_EQ(state.visibleRows(), GetParam().visibleRows);
    EXPECT_EQ(state.members().size(), GetParam().members);
}

INSTANTIATE_TEST_SUITE_P(, WarmupMemberList,
                         ::testing::Values(WarmupListCase{1, "Consisting of the following exercise", 1},
                                           WarmupListCase{2, "Consisting of the following 2 exercises", 2},
                                           WarmupListCase{5, "Consisting of the following 5 exercises", 3}));

TEST(WarmupExercisePreview, TheSelectionFollowsTapsAndStartsAgainForAnotherBlock)
{
    test::EnglishRecordTexts texts;
    WarmupExercisePreviewState state;
    state.setExercise(previewWarmupBlock("w", previewMembers(3)));
    EXPECT_EQ(state.selectedMember(), 0);
    EXPECT_EQ(state.selectedExercise().plan()->id, "m0");
    state.selectExercise(2);
    state.selectExercise(7);
    EXPECT_EQ(state.selectedExercise().plan()->id, "m2") << "a position beyond the members changes nothing";
    // The page hands a fresh copy of the same block after every change: the selection stays.
    state.setExercise(previewWarmupBlock("w", previewMembers(3)));
    EXPECT_EQ(state.selectedMember(), 2);
    state.setExercise(previewWarmupBlock("other", previewMembers(3)));
    EXPECT_EQ(state.selectedMember(), 0);
}

TEST(WarmupExercisePreview, MembersOfAnotherKindAreLeftOut)
{
    test::EnglishRecordTexts texts;
    WarmupExercisePreviewState state;
    state.setExercise(previewWarmupBlock("w", R"([{"type": "BASE_EXERCISE", "id": "a", "name": "Arm Circles", "sets": 2},
        {"type": "SUPERSET_EXERCISE", "id": "inner", "name": "Inner", "exercises": [{"type": "BASE_EXERCISE", "id": "b", "name": "B"}]}])"));
    ASSERT_EQ(state.members().size(), 1);
    EXPECT_EQ(state.members()[0].toMap().value("badge").toString(), "2x");
    WarmupExercisePreviewState empty;
    empty.setExercise(previewWarmupBlock("e", "[]"));
    EXPECT_FALSE(empty.selectedExercise().isValid());
    EXPECT_EQ(empty.visibleRows(), 0);
}

TEST(WarmupExercisePreview, TheConfigureLinkNeedsAConfigurationOfferingTheBlock)
{
    SequentialSchedule program;
    EXPECT_EQ(warmupConfigIndexFor(&program, "w"), -1);
    program.warmupConfigs = std::vector<WarmupExerciseConfig>{
        WarmupExerciseConfig::fromJson(Json::parse(R"({"id": "c1", "exercises": [{"type": "SUPERSET", "id": "x", "name": "X", "exercises": []}]})")),
        WarmupExerciseConfig::fromJson(Json::parse(R"({"id": "c2", "exercises": [{"type": "SUPERSET", "id": "w", "name": "W", "exercises": []}]})"))};
    EXPECT_EQ(warmupConfigIndexFor(&program, "w"), 1);
    EXPECT_EQ(warmupConfigIndexFor(&program, "y"), -1);
    EXPECT_EQ(warmupConfigIndexFor(nullptr, "w"), -1);
}

// A program of three phases P1 to P3 whose first day runs routine R (in P2 for the combined cases).
SequentialSchedule previewAbilityProgram(const std::string &programConfig, const std::vector<std::string> &phaseConfigs)
{
    std::vector<SchedulePhase> phases{test::phaseOf("A", "P1"), test::phaseOf("R", "P2"), test::phaseOf("C", "P3")};
    for (size_t i = 0; i < phases.size() && i < phaseConfigs.size(); ++i)
        if (!phaseConfigs[i].empty())
            phases[i].abilityConfig = AbilityConfigGroup::fromJson(Json::parse(phaseConfigs[i]));
    SequentialSchedule program = test::startedSchedule(std::move(phases), 0);
    if (!programConfig.empty())
        program.programConfig = ProgramConfig::fromJson(Json::parse(programConfig));
    return program;
}

Routine previewRoutineInPhase(const std::string &phaseId)
{
    Routine routine = Routine::empty();
    routine.id = "R";
    routine.phaseId = phaseId;
    return routine;
}

BaseExerciseRoutine previewPushExercise()
{
    return BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "e", "name": "Push-up", "mainAbility": "push"})"));
}

struct AbilityPreviewCase {
    const char *name;
    std::string programConfig;
    std::vector<std::string> phaseConfigs;
    AbilityOptionPreviewLook::Variant variant;
    const char *shownName;
    bool showsMuscles;
    const char *variantKey;
};

class AbilityPreview : public ::testing::TestWithParam<AbilityPreviewCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(AbilityPreview, VariantNameMusclesAndPhaseKey)
{
    const AbilityPreviewCase &c = GetParam();
    const SequentialSchedule program = previewAbilityProgram(c.programConfig, c.phaseConfigs);
    const Routine routine = previewRoutineInPhase("P2");
    const AbilityOptionPreviewLook look = abilityOptionPreview(&program, &routine, previewPushExercise());
    EXPECT_EQ(look.variant, c.variant);
    EXPECT_EQ(look.name.toStdString(), c.shownName);
    EXPECT_EQ(look.showsMuscles, c.showsMuscles);
    EXPECT_EQ(look.variantKey, c.variantKey);
}

const std::string kPreviewPhaseGroup =
    R"({"key": "g", "categories": [{"abilities": [{"key": "push", "name": "Horizontal Push", "primaryMuscleGroups": ["chest"]}]}]})";

INSTANTIATE_TEST_SUITE_P(
    , AbilityPreview,
    ::testing::Values(
        AbilityPreviewCase{"programOwnPhase",
                    R"({"categories": [{"abilities": [{"key": "push", "name": "Push", "primaryMuscleGroups": ["chest"],
                        "selectedOptions": {"P2": ["dips"], "default": ["pushup"]}}]}]})",
                    {}, AbilityOptionPreviewLook::Variant::program, "Push", true, "P2"},
        // Without an entry for the routine's phase the options are chosen under "default"; the secondary
        // muscles alone show no figure.
        AbilityPreviewCase{"programDefault",
                    R"({"categories": [{"abilities": [{"key": "push", "secondaryMuscleGroups": ["triceps"],
                        "selectedOptions": {"P1": ["dips"]}}]}]})",
                    {}, AbilityOptionPreviewLook::Variant::program, "Ability", false, "default"},
        AbilityPreviewCase{"combined", "", {"", kPreviewPhaseGroup, ""}, AbilityOptionPreviewLook::Variant::combined, "Horizontal Push", true,
                    "default"},
        AbilityPreviewCase{"otherAbilityOnly", R"({"categories": [{"abilities": [{"key": "pull"}]}]})", {},
                    AbilityOptionPreviewLook::Variant::none, "", false, "default"},
        AbilityPreviewCase{"phaseWithoutConfiguration", "", {kPreviewPhaseGroup, "", ""}, AbilityOptionPreviewLook::Variant::none, "", false,
                    "default"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AbilitySaves, PhasesMatchTheReturnedGroupsByKeyThenByName)
{
    SequentialSchedule program = previewAbilityProgram("", {R"({"key": "a", "name": "Strength"})", "",
                                                     R"({"name": "Mobility", "ratio": 1})"});
    EXPECT_EQ(abilityConfigGroups(program).size(), 2u) << "the phase without a configuration is skipped";
    const std::vector<AbilityConfigGroup> saved{
        AbilityConfigGroup::fromJson(Json::parse(R"({"key": "other", "name": "Strength", "ratio": 9})")),
        AbilityConfigGroup::fromJson(Json::parse(R"({"key": "a", "name": "Renamed", "ratio": 2})")),
        AbilityConfigGroup::fromJson(Json::parse(R"({"name": "Mobility", "ratio": 3})"))};
    saveAbilityConfigGroups(program, saved, {"bands"});
    const auto &phases = *program.workingPhases();
    EXPECT_EQ(phases[0].abilityConfig->ratio, 2) << "the key wins over the name";
    EXPECT_FALSE(phases[1].abilityConfig);
    EXPECT_EQ(phases[2].abilityConfig->ratio, 3);
    EXPECT_EQ(program.questionnaire->at("equipment").at("equipment"), Json::parse(R"(["bands"])"));
}

TEST(AbilitySaves, OnlyTheProgramAbilitySwapLeavesMissingEquipmentAnswersAlone)
{
    const std::string config = R"({"categories": [{"abilities": [{"key": "push", "name": "Old"}, {"key": "push", "name": "Second"}]},
                                                  {"abilities": [{"key": "pull"}]}]})";
    SequentialSchedule swapped = previewAbilityProgram(config, {});
    swapped.questionnaire = Json::parse(R"({"schedule": {}})");
    saveSwappedProgramAbility(swapped, ProgramAbility::fromJson(Json::parse(R"({"key": "push", "name": "New"})")), {"rings"});
    EXPECT_FALSE(swapped.questionnaire->contains("equipment"));
    const auto &abilities = *(*swapped.programConfig->categories)[0].abilities;
    EXPECT_EQ(abilities[0].name, "New");
    EXPECT_EQ(abilities[1].name, "Second") << "only the first of the key in each category";

    swapped.questionnaire = Json::parse(R"({"equipment": {"equipment": ["bar"]}})");
    saveSwappedProgramAbility(swapped, ProgramAbility::fromJson(Json::parse(R"({"key": "push"})")), {"rings"});
    EXPECT_EQ(swapped.questionnaire->at("equipment").at("equipment"), Json::parse(R"(["rings"])"));

    SequentialSchedule configured = previewAbilityProgram(config, {});
    saveProgramConfig(configured, ProgramConfig::fromJson(Json::parse(R"({"categories": []})")), {"rings"});
    EXPECT_EQ(configured.questionnaire->at("equipment").at("equipment"), Json::parse(R"(["rings"])"))
        << "a program without answers gets them";
    EXPECT_TRUE(configured.programConfig->categories->empty());
}

TEST(AbilitySaves, ReplacedConfigurationsGoToTheirGroupInOrder)
{
    SequentialSchedule program = previewAbilityProgram("", {kPreviewPhaseGroup, "", kPreviewPhaseGroup});
    saveReplacedAbilityConfigs(program, "push",
                               {AbilityConfig::fromJson(Json::parse(R"({"key": "push", "name": "First"})")),
                                AbilityConfig::fromJson(Json::parse(R"({"key": "push", "name": "Third"})"))},
                               {});
    const auto &phases = *program.workingPhases();
    EXPECT_EQ((*(*phases[0].abilityConfig->categories)[0].abilities)[0].name, "First");
    EXPECT_EQ((*(*phases[2].abilityConfig->categories)[0].abilities)[0].name, "Third");
}

} // namespace
