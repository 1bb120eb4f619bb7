#include "utils/personal-records-utils.h"

#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::personalRecords;

namespace {

BaseExerciseWorkout recordExerciseOf(const std::string &json)
{
    return BaseExerciseWorkout::fromJson(Json::parse(json));
}

/// A weighted exercise of workout w1 with the given sets.
BaseExerciseWorkout weighted(const std::string &sets)
{
    return recordExerciseOf(R"({"id": "e", "name": "Squat", "presetId": "squat", "isWeighted": true, "entryId": "en1",
                          "workoutThreadId": "w1", "sets": )" + sets + "}");
}

/// Push-ups with the levels knee, full and archer; archer is a hold.
BaseExerciseWorkout leveled(const std::string &sets)
{
    return recordExerciseOf(R"({"id": "e", "name": "Push-up", "presetId": "pushup", "entryId": "en2",
                          "workoutThreadId": "w2", "sets": )" + sets + R"(,
        "progressions": [{"id": "knee", "name": "Knee"}, {"id": "full", "name": "Full"},
                         {"id": "archer", "name": "Archer"}]})");
}

PersonalRecords &recordsOf(PresetStatusGroup &group)
{
    EXPECT_TRUE(group.personalRecords.has_value());
    return *group.personalRecords;
}

struct WeightKeyCase {
    double kilograms;
    const char *side;
    const char *key;
};

class WeightBucketKey : public ::testing::TestWithParam<WeightKeyCase> {};

struct RepBucketCase {
    double reps;
    const char *bucket;
};

class RepBucket : public ::testing::TestWithParam<RepBucketCase> {};

struct ProgressionKeyCase {
    const char *side;
    std::optional<ResistanceBandValue> band;
    const char *key;
};

class ProgressionKey : public ::testing::TestWithParam<ProgressionKeyCase> {};

} // namespace

TEST_P(WeightBucketKey, RoundsToTwoAndAHalfKilograms)
{
    EXPECT_EQ(weightBucketKey(GetParam().side, GetParam().kilograms), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(, WeightBucketKey,
                         ::testing::Values(WeightKeyCase{61.2, "bilateral", "60.0|side:bilateral"},
                                           WeightKeyCase{61.25, "bilateral", "62.5|side:bilateral"},
                                           WeightKeyCase{100 / 2.20462, "right", "45.0|side:right"},
                                           WeightKeyCase{3.75, "left", "5.0|side:left"},
                                           WeightKeyCase{0.4, "bilateral", "0.0|side:bilateral"}));

TEST_P(RepBucket, FilesTheWholeRepetitions)
{
    EXPECT_EQ(repRangeBucket(GetParam().reps), GetParam().bucket);
}

INSTANTIATE_TEST_SUITE_P(, RepBucket,
                         ::testing::Values(RepBucketCase{0, "1"}, RepBucketCase{1, "1"}, RepBucketCase{1.9, "1"},
                                           RepBucketCase{2, "2-3"}, RepBucketCase{3.9, "2-3"}, RepBucketCase{4, "4-7"},
                                           RepBucketCase{7, "4-7"}, RepBucketCase{8, "8-12"},
                                           RepBucketCase{12, "8-12"}, RepBucketCase{13, "12+"}));

TEST_P(ProgressionKey, NamesProgressionSideAndBand)
{
    EXPECT_EQ(progressionKey("p7", GetParam().side, GetParam().band), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgressionKey,
    ::testing::Values(ProgressionKeyCase{"left", std::nullopt, "p7|side:left|band:none"},
                      ProgressionKeyCase{"bilateral", ResistanceBandValue::ultra_light, "p7|side:bilateral|band:ultra_light"},
                      ProgressionKeyCase{"right", ResistanceBandValue::super_heavy, "p7|side:right|band:super_heavy"}));

TEST(PersonalRecordsKeys, SidesAndUnits)
{
    test::FakeModelServices services;
    ExerciseSet set;
    EXPECT_EQ(sideOf(set), "bilateral");
    set.isRight = true;
    EXPECT_EQ(sideOf(set), "right");
    set.isLeft = true;
    EXPECT_EQ(sideOf(set), "left");

    EXPECT_DOUBLE_EQ(toKg(std::string("kg"), 100), 100);
    EXPECT_DOUBLE_EQ(toKg(std::string("lbs"), 100), 100 / 2.20462);
    EXPECT_DOUBLE_EQ(toKg(std::nullopt, 100), 100);
    services.lbs = true;
    EXPECT_DOUBLE_EQ(toKg(std::nullopt, 100), 100 / 2.20462);
    EXPECT_DOUBLE_EQ(toKg(std::string("kg"), 100), 100);
}

TEST(PersonalRecordsKeys, CandidatesAreCompletedOwnSets)
{
    struct Case {
        const char *set;
        bool candidate;
    };
    for (const Case &c : {Case{R"({"reps": 5})", true}, Case{R"({"timestamp": 5})", true},
                          Case{R"({"reps": 0.5})", true}, Case{R"({"reps": 0})", false}, Case{R"({})", false},
                          Case{R"({"reps": 5, "isWarmup": true})", false},
                          Case{R"({"reps": 5, "isAutoFilled": true})", false}}) {
        ExerciseSet set = ExerciseSet::fromJson(Json::parse(c.set));
        EXPECT_EQ(isCandidate(set), c.candidate) << c.set;
    }
}

TEST(PersonalRecords, WeightedSlotsOfOneWorkout)
{
    test::FakeModelServices services;
    auto exercise = weighted(R"([
        {"id": "s1", "reps": 5, "weight": 100, "weightUnit": "kg", "timestamp": 1000},
        {"id": "s2", "reps": 8, "weight": 90, "weightUnit": "kg", "timestamp": 2000},
        {"id": "s3", "reps": 5, "weight": 100, "weightUnit": "kg", "timestamp": 3000},
        {"id": "w", "reps": 20, "weight": 200, "weightUnit": "kg", "timestamp": 4000, "isWarmup": true},
        {"id": "a", "reps": 20, "weight": 200, "weightUnit": "kg", "isAutoFilled": true},
        {"id": "open", "weight": 300, "weightUnit": "kg"}])");
    PresetStatusGroup group("squat");
    updatePersonalRecords(exercise, group);
    const PersonalRecords &records = recordsOf(group);

    EXPECT_EQ(group.lastComputedKind, "weighted");
    ASSERT_TRUE(records.maxWeight);
    // Equal weights: the first set that reached it holds the record.
    EXPECT_EQ(records.maxWeight->setId, "s1");
    EXPECT_DOUBLE_EQ(records.maxWeight->value, 100);
    EXPECT_EQ(records.maxWeight->metric, PrMetric::weightKg);
    EXPECT_EQ(records.maxWeight->workoutId, "w1");
    EXPECT_EQ(records.maxWeight->entryId, "en1");
    EXPECT_EQ(records.maxWeight->side, "bilateral");
    EXPECT_EQ(records.maxWeight->achievedAt, 1000);

    // Epley: 100 x (1 + 5/30) = 116.67; 90 x (1 + 8/30) = 114.
    ASSERT_TRUE(records.bestE1RmSet);
    EXPECT_DOUBLE_EQ(records.bestE1RmSet->value, 116.67);
    ASSERT_TRUE(records.e1RmByRepRange);
    ASSERT_EQ(records.e1RmByRepRange->size(), 2u);
    EXPECT_EQ(json::entry(*records.e1RmByRepRange, "4-7")->setId, "s1");
    EXPECT_EQ(json::entry(*records.e1RmByRepRange, "4-7")->repRangeBucket, "4-7");
    EXPECT_DOUBLE_EQ(json::entry(*records.e1RmByRepRange, "8-12")->value, 114);
    ASSERT_TRUE(records.avgE1RmSession);
    EXPECT_NEAR(records.avgE1RmSession->value, (116.67 * 2 + 114) / 3, 1e-9);
    EXPECT_EQ(records.avgE1RmSession->setId, "s1");

    ASSERT_TRUE(records.repsAtWeight);
    EXPECT_EQ(json::entry(*records.repsAtWeight, "100.0|side:bilateral")->value, 5);
    EXPECT_EQ(json::entry(*records.repsAtWeight, "90.0|side:bilateral")->value, 8);
    ASSERT_TRUE(records.volumeSet);
    EXPECT_EQ(records.volumeSet->setId, "s2");
    EXPECT_DOUBLE_EQ(records.volumeSet->value, 720);
    ASSERT_TRUE(records.volumeSession);
    EXPECT_DOUBLE_EQ(records.volumeSession->value, 1720);
    EXPECT_EQ(records.volumeSession->setId, "s2");
    EXPECT_EQ(group.latestPrAchievedAt, 2000) << "the equal third set made no record";
    EXPECT_FALSE(records.progressionRecords);
}

TEST(PersonalRecords, OnlyStrictlyBetterValuesReplaceARecord)
{
    test::FakeModelServices services;
    PresetStatusGroup group("squat");
    auto first = weighted(R"([{"id": "s1", "reps": 5, "weight": 100, "weightUnit": "kg", "timestamp": 1000}])");
    updatePersonalRecords(first, group);
    const Json before = group.toJson();

    auto equal = weighted(R"([{"id": "s9", "reps": 5, "weight": 100, "weightUnit": "kg", "timestamp": 9000}])");
    updatePersonalRecords(equal, group);
    EXPECT_EQ(group.toJson(), before);
    auto worse = weighted(R"([{"id": "s8", "reps": 3, "weight": 80, "weightUnit": "kg", "timestamp": 8000}])");
    updatePersonalRecords(worse, group);
    EXPECT_EQ(recordsOf(group).maxWeight->setId, "s1");
    EXPECT_EQ(recordsOf(group).bestE1RmSet->setId, "s1");
    // New entries under their own keys, but nothing held is lowered.
    EXPECT_EQ(json::entry(*recordsOf(group).repsAtWeight, "80.0|side:bilateral")->setId, "s8");

    auto better = weighted(R"([{"id": "s7", "reps": 5, "weight": 102.5, "weightUnit": "kg", "timestamp": 7000}])");
    updatePersonalRecords(better, group);
    EXPECT_EQ(recordsOf(group).maxWeight->setId, "s7");
    EXPECT_EQ(group.latestPrAchievedAt, 8000);
}

TEST(PersonalRecords, PoundsAreStoredInKilogramsWithTheLoggedUnit)
{
    test::FakeModelServices services;
    auto exercise = weighted(R"([{"id": "s1", "reps": 1, "weight": 100, "weightUnit": "lbs", "timestamp": 1},
                                 {"id": "s2", "reps": 1, "weight": 40, "timestamp": 2}])");
    services.lbs = true;
    PresetStatusGroup group("squat");
    updatePersonalRecords(exercise, group);
    const auto &records = recordsOf(group);
    EXPECT_NEAR(records.maxWeight->value, 45.359, 1e-3);
    EXPECT_NEAR(*records.maxWeight->weight, 45.359, 1e-3);
    EXPECT_EQ(records.maxWeight->weightUnit, "lbs");
    // Without a unit the device's pounds are meant, and the record keeps the unit absent.
    const PersonalRecord *byWeight = json::entry(*records.repsAtWeight, "17.5|side:bilateral");
    ASSERT_NE(byWeight, nullptr);
    EXPECT_FALSE(byWeight->weightUnit);
    EXPECT_NEAR(*byWeight->weight, 40 / 2.20462, 1e-9);
}

TEST(PersonalRecords, SetWithoutRepsOrBandWeighsOnlyWhereItMayCount)
{
    test::FakeModelServices services;
    auto exercise = weighted(R"([
        {"id": "rir", "weight": 60, "weightUnit": "kg", "timestamp": 5, "intensityMetric": "RIR", "intensityValue": "2"},
        {"id": "band", "reps": 10, "weight": 200, "weightUnit": "kg", "timestamp": 6, "resistanceBand": "heavy"}])");
    PresetStatusGroup group("squat");
    updatePersonalRecords(exercise, group);
    const auto &records = recordsOf(group);
    // A completed set without repetitions but with reps in reserve has a 1RM in bucket "1" only.
    EXPECT_FALSE(records.maxWeight);
    EXPECT_TRUE(records.repsAtWeight->empty());
    ASSERT_EQ(records.e1RmByRepRange->size(), 1u);
    EXPECT_EQ(records.e1RmByRepRange->front().first, "1");
    EXPECT_EQ(records.bestE1RmSet->setId, "rir");
    EXPECT_DOUBLE_EQ(records.bestE1RmSet->value, 64);
}

TEST(PersonalRecords, UnilateralSessionTotalsCountEachSideOnItsOwn)
{
    test::FakeModelServices services;
    auto exercise = weighted(R"([
        {"id": "l1", "reps": 10, "weight": 50, "weightUnit": "kg", "timestamp": 1, "isLeft": true},
        {"id": "r1", "reps": 10, "weight": 50, "weightUnit": "kg", "timestamp": 2, "isRight": true},
        {"id": "l2", "reps": 10, "weight": 50, "weightUnit": "kg", "timestamp": 3, "isLeft": true},
        {"id": "r2", "reps": 10, "weight": 50, "weightUnit": "kg", "timestamp": 4, "isRight": true}])");
    PresetStatusGroup group("squat");
    updatePersonalRecords(exercise, group);
    const auto &records = recordsOf(group);
    EXPECT_DOUBLE_EQ(records.volumeSession->value, 1000);
    EXPECT_EQ(records.volumeSession->side, "left");
    EXPECT_EQ(records.maxWeight->side, "left");
    EXPECT_TRUE(json::entry(*records.repsAtWeight, "50.0|side:left"));
    EXPECT_TRUE(json::entry(*records.repsAtWeight, "50.0|side:right"));
}

TEST(PersonalRecords, ProgressionRecordsPerSideAndBand)
{
    test::FakeModelServices services;
    auto exercise = leveled(R"([
        {"id": "l1", "reps": 8, "progressionId": "full", "isLeft": true, "timestamp": 10},
        {"id": "r1", "reps": 6, "progressionId": "full", "isRight": true, "timestamp": 11},
        {"id": "l2", "reps": 9, "progressionId": "full", "isLeft": true, "timestamp": 12},
        {"id": "b1", "reps": 12, "progressionId": "knee", "resistanceBand": "light", "timestamp": 13},
        {"id": "h", "reps": 0.5, "progressionId": "archer", "weight": 10, "weightUnit": "kg", "timestamp": 14},
        {"id": "none", "reps": 20, "timestamp": 15}])");
    PresetStatusGroup group("pushup");
    updatePersonalRecords(exercise, group);
    const auto &records = recordsOf(group);
    EXPECT_EQ(group.lastComputedKind, "progression");
    ASSERT_EQ(records.progressionRecords->size(), 4u);
    const auto *left = json::entry(*records.progressionRecords, "full|side:left|band:none");
    const auto *right = json::entry(*records.progressionRecords, "full|side:right|band:none");
    const auto *band = json::entry(*records.progressionRecords, "knee|side:bilateral|band:light");
    ASSERT_TRUE(left && right && band);
    EXPECT_EQ(left->progressionId, "full");
    EXPECT_EQ(left->maxRepsSet->setId, "l2");
    EXPECT_DOUBLE_EQ(left->maxRepsSession->value, 17);
    EXPECT_EQ(left->maxRepsSession->setId, "l2");
    EXPECT_EQ(left->maxRepsSet->metric, PrMetric::reps);
    EXPECT_DOUBLE_EQ(right->maxRepsSet->value, 6);
    EXPECT_EQ(band->maxRepsSet->resistanceBand, ResistanceBandValue::light);
    EXPECT_FALSE(left->volumeSession);
    // Half a repetition counts for the progression, and its weight gives a session volume.
    const auto *archer = json::entry(*records.progressionRecords, "archer|side:bilateral|band:none");
    ASSERT_TRUE(archer && archer->volumeSession);
    EXPECT_DOUBLE_EQ(archer->volumeSession->value, 5);
    EXPECT_EQ(archer->volumeSession->metric, PrMetric::volumeKg);
    ASSERT_TRUE(records.maxProgressionReached);
    EXPECT_EQ(records.maxProgressionReached->progressionId, "archer");
    EXPECT_EQ(records.maxProgressionReached->value, 0);
    // Weighted slots are not computed for an exercise with progressions.
    EXPECT_FALSE(records.maxWeight);
    EXPECT_EQ(group.latestPrAchievedAt, 14);
}

TEST(PersonalRecords, HardestProgressionOnlyMovesUp)
{
    test::FakeModelServices services;
    PresetStatusGroup group("pushup");
    auto hard = leveled(R"([{"id": "a", "reps": 3, "progressionId": "full", "timestamp": 1}])");
    updatePersonalRecords(hard, group);
    auto easier = leveled(R"([{"id": "b", "reps": 30, "progressionId": "knee", "timestamp": 2},
                             {"id": "c", "reps": 30, "progressionId": "unlisted", "timestamp": 3}])");
    updatePersonalRecords(easier, group);
    EXPECT_EQ(recordsOf(group).maxProgressionReached->setId, "a");
    auto harder = leveled(R"([{"id": "d", "reps": 1, "progressionId": "archer", "timestamp": 4}])");
    updatePersonalRecords(harder, group);
    EXPECT_EQ(recordsOf(group).maxProgressionReached->setId, "d");
}

TEST(PersonalRecords, StaticProgressionsCountSeconds)
{
    test::FakeModelServices services;
    auto exercise = recordExerciseOf(R"({"id": "e", "name": "Hang", "presetId": "hang",
        "sets": [{"id": "s", "reps": 30, "progressionId": "p2", "timestamp": 1},
                 {"id": "t", "reps": 20, "progressionId": "gone", "timestamp": 2}],
        "progressions": [{"id": "p1", "name": "Bent", "isStatic": true}, {"id": "p2", "name": "Straight"}]})");
    PresetStatusGroup group("hang");
    updatePersonalRecords(exercise, group);
    EXPECT_EQ(group.lastComputedKind, "static");
    const auto &records = recordsOf(group);
    EXPECT_EQ(json::entry(*records.progressionRecords, "p2|side:bilateral|band:none")->maxRepsSet->metric, PrMetric::reps);
    // A progression that is not in the list takes the first one's kind.
    EXPECT_EQ(json::entry(*records.progressionRecords, "gone|side:bilateral|band:none")->maxRepsSet->metric,
              PrMetric::seconds);
}

TEST(PersonalRecords, PlainExerciseKeepsItsRecordsAndKind)
{
    test::FakeModelServices services;
    PresetStatusGroup group("plain");
    group.lastComputedKind = "weighted";
    group.personalRecords.emplace();
    group.personalRecords->maxWeight = PersonalRecord(50, PrMetric::weightKg, 77, "kept");
    auto exercise = recordExerciseOf(R"({"id": "e", "name": "Run", "presetId": "plain",
        "sets": [{"id": "s", "reps": 10, "weight": 90, "weightUnit": "kg", "timestamp": 1}]})");
    updatePersonalRecords(exercise, group);
    EXPECT_EQ(group.lastComputedKind, "weighted");
    EXPECT_EQ(group.personalRecords->maxWeight->id, "kept");
    EXPECT_EQ(group.latestPrAchievedAt, 77);

    PresetStatusGroup empty("plain");
    updatePersonalRecords(exercise, empty);
    EXPECT_TRUE(empty.personalRecords.has_value());
    EXPECT_FALSE(empty.latestPrAchievedAt);
    EXPECT_FALSE(empty.lastComputedKind);
}

TEST(PersonalRecords, SetWithoutTimeIsRecordedNow)
{
    test::FakeModelServices services;
    services.now = 123456;
    auto exercise = weighted(R"([{"id": "s", "reps": 3, "weight": 40, "weightUnit": "kg"}])");
    PresetStatusGroup group("squat");
    updatePersonalRecords(exercise, group);
    EXPECT_EQ(recordsOf(group).maxWeight->achievedAt, 123456);
    EXPECT_EQ(latestAchievedAtIn(recordsOf(group)), 123456);
    EXPECT_FALSE(latestAchievedAtIn(PersonalRecords()));
}
