#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"

#include "support/json-round-trip.h"

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

namespace {

const char *kFullRecord = R"({"id":"r1","value":80.0,"metric":"weightKg","achievedAt":1704067200000,"workoutId":"w",)"
                          R"("entryId":"e","setId":"s","reps":5.0,"weight":80.5,"weightUnit":"lbs","progressionId":"p",)"
                          R"("resistanceBand":"super_heavy","side":"bilateral","repRangeBucket":"4-7"})";

} // namespace

TEST(PersonalRecord, RoundTripsAndNormalisesNumbers)
{
    expectRoundTrip<PersonalRecord>(kFullRecord);

    const auto read = PersonalRecord::fromJson(Json::parse(
        R"({"id":"r","value":80,"metric":"progressionId","achievedAt":5.9,"resistanceBand":null,"reps":3})"));
    EXPECT_EQ(read.achievedAt, 5);
    EXPECT_EQ(read.resistanceBand, std::nullopt);
    EXPECT_EQ(toString(read.metric), "PrMetric.progressionId");
    EXPECT_EQ(read.toJson().dump(), R"({"id":"r","value":80.0,"metric":"progressionId","achievedAt":5,"reps":3.0})");
}

TEST(PersonalRecord, GetsAFreshIdOnlyWhenStoredWithoutOne)
{
    const Json withoutId = Json::parse(R"({"value":1,"metric":"reps","achievedAt":1,"id":null})");
    const auto first = PersonalRecord::fromJson(withoutId);
    const auto second = PersonalRecord::fromJson(withoutId);
    EXPECT_EQ(first.id.size(), 36u);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(PersonalRecord(1, PrMetric::reps, 1).id.size(), 36u);
    EXPECT_EQ(PersonalRecord::fromJson(Json::parse(kFullRecord)).id, "r1");
}

TEST(PersonalRecord, FailsOnMissingOrUnknownValues)
{
    const char *cases[] = {
        R"({"metric":"reps","achievedAt":1})",
        R"({"value":null,"metric":"reps","achievedAt":1})",
        R"({"value":"1","metric":"reps","achievedAt":1})",
        R"({"value":1,"achievedAt":1})",
        R"({"value":1,"metric":"kg","achievedAt":1})",
        R"({"value":1,"metric":"reps"})",
        R"({"value":1,"metric":"reps","achievedAt":"2024-01-01"})",
        R"({"value":1,"metric":"reps","achievedAt":1,"resistanceBand":"extra_heavy"})",
        R"({"value":1,"metric":"reps","achievedAt":1,"side":1})",
    };
    for (const char *c : cases)
        expectReadFails<PersonalRecord>(c);
    try {
        PersonalRecord::fromJson(Json::parse(R"({"value":1,"metric":"kg","achievedAt":1})"));
        ADD_FAILURE() << "an unknown metric was read";
    } catch (const JsonTypeError &e) {
        EXPECT_STREQ(e.what(), "\"metric\": unsupported value \"kg\"; supported values: weightKg, reps, seconds, volumeKg, "
                               "oneRmKg, progressionId");
    }
}

TEST(PresetStatusGroup, RoundTripsNestedStatusesAndRecords)
{
    const std::string record = kFullRecord;
    const std::string group =
        R"({"id":"preset","exerciseStatuses":{"slot":{"id":"slot","selectedProgressionId":"p2",)"
        R"("previousSets":[{"id":"s1","reps":8.0,"weight":20.0}],"progressionStatuses":{"p1":{"toggleInstructions":true,)"
        R"("progressPercentage":0.5,"goalDescription":"3x 8 Reps"},"p2":{}},"lastEntryIdWithNote":"e1",)"
        R"("progressPercentage":1.0,"goalDescription":"8 Reps"}},"personalRecords":{"maxWeight":)" + record +
        R"(,"bestE1RmSet":)" + record + R"(,"avgE1RmSession":)" + record + R"(,"e1RmByRepRange":{"4-7":)" + record +
        R"(},"repsAtWeight":{"62.5|side:bilateral":)" + record + R"(},"volumeSet":)" + record + R"(,"volumeSession":)" +
        record + R"(,"maxProgressionReached":)" + record + R"(,"progressionRecords":{"p1|side:left|band:none":)"
        R"({"progressionId":"p1","maxRepsSet":)" + record + R"(,"maxRepsSession":)" + record + R"(,"volumeSession":)" +
        record + R"(}}},"lastComputedKind":"weighted","latestPrAchievedAt":1704067200000})";
    const char *cases[] = {
        group.c_str(),
        R"({"id":"preset","exerciseStatuses":{}})",
        R"({"id":"preset","exerciseStatuses":{"a":{"id":"a"}},"personalRecords":{}})",
    };
    for (const char *c : cases)
        expectRoundTrip<PresetStatusGroup>(c);
}

TEST(PresetStatusGroup, FailsOnMissingOrMistypedKeys)
{
    const char *cases[] = {
        R"({"id":"preset"})",
        R"({"id":"preset","exerciseStatuses":null})",
        R"({"exerciseStatuses":{}})",
        R"({"id":"preset","exerciseStatuses":[]})",
        R"({"id":"preset","exerciseStatuses":{"a":"a"}})",
        R"({"id":"preset","exerciseStatuses":{"a":{}}})",
        R"({"id":"preset","exerciseStatuses":{"a":{"id":"a","previousSets":[1]}}})",
        R"({"id":"preset","exerciseStatuses":{"a":{"id":"a","progressionStatuses":{"p":true}}}})",
        R"({"id":"preset","exerciseStatuses":{},"personalRecords":{"repsAtWeight":{"20.0|side:left":{"value":1}}}})",
        R"({"id":"preset","exerciseStatuses":{},"latestPrAchievedAt":"now"})",
    };
    for (const char *c : cases)
        expectReadFails<PresetStatusGroup>(c);
}

TEST(ExerciseStatus, ConstructorStartsAnEmptyProgressionMapThatAReadDoesNot)
{
    EXPECT_EQ(ExerciseStatus("slot").toJson().dump(), R"({"id":"slot","progressionStatuses":{}})");
    const auto read = ExerciseStatus::fromJson(Json::parse(R"({"id":"slot"})"));
    EXPECT_EQ(read.progressionStatuses, std::nullopt);
    EXPECT_EQ(read.toJson().dump(), R"({"id":"slot"})");
}

TEST(ProgressionPersonalRecords, CannotBeWrittenWithoutItsProgression)
{
    auto records = ProgressionPersonalRecords::fromJson(Json::parse("{}"));
    PresetStatusGroup group("preset");
    group.personalRecords.emplace().progressionRecords = {{"p|side:left|band:none", records}};
    EXPECT_THROW(records.toJson(), FieldNotSetError);
    EXPECT_THROW(group.toJson(), FieldNotSetError);
    records.progressionId = "p";
    EXPECT_EQ(records.toJson().dump(), R"({"progressionId":"p"})");
}

TEST(PresetStatusGroup, IsBuiltForAnExercisesPreset)
{
    ExercisePreset exercise;
    EXPECT_THROW(PresetStatusGroup::forExercise(exercise), FieldNotSetError);
    exercise.presetId = "squat";
    EXPECT_EQ(PresetStatusGroup::forExercise(exercise).toJson().dump(), R"({"id":"squat","exerciseStatuses":{}})");
}
