#include "components/shared/personal-records/set-pr-labels.h"

#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "support/english-record-texts.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// A completed weighted set: id, repetitions and kilograms, with extra keys.
std::string liftedSet(const char *id, double reps, double kg, const std::string &extra = "")
{
    return R"({"id": ")" + std::string(id) + R"(", "reps": )" + std::to_string(reps) + R"(, "weight": )"
        + std::to_string(kg) + R"(, "weightUnit": "kg", "timestamp": 1)" + extra + "}";
}

BaseExerciseWorkout setPrSquats(const std::vector<std::string> &sets)
{
    std::string list;
    for (const std::string &set : sets)
        list += (list.empty() ? "" : ",") + set;
    return BaseExerciseWorkout::fromJson(
        Json::parse(R"({"id": "e", "name": "Squat", "isWeighted": true, "sets": [)" + list + "]}"));
}

/// Push-ups with the levels knee, full and archer (a hold).
BaseExerciseWorkout setPrPushUps(const std::vector<std::string> &sets)
{
    std::string list;
    for (const std::string &set : sets)
        list += (list.empty() ? "" : ",") + set;
    return BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "Push-up", "sets": [)" + list + R"(],
        "progressions": [{"id": "knee", "name": "Knee"}, {"id": "full", "name": "Full"},
                         {"id": "archer", "name": "Archer", "isStatic": true}]})"));
}

std::string levelSet(const char *id, double reps, const char *level, const std::string &extra = "")
{
    return R"({"id": ")" + std::string(id) + R"(", "reps": )" + std::to_string(reps) + R"(, "progressionId": ")"
        + level + R"(", "timestamp": 1)" + extra + "}";
}

std::string storedRecord(const char *metric, double value, const std::string &extra = "")
{
    return R"({"value": )" + std::to_string(value) + R"(, "metric": ")" + metric + R"(", "achievedAt": 1)" + extra + "}";
}

PersonalRecords storedRecordsOf(const std::string &json)
{
    return PersonalRecords::fromJson(Json::parse(json));
}

struct SetPrLabelCase {
    const char *name;
    bool progressions;
    std::vector<std::string> sets;
    /// The set evaluated, by position.
    int set;
    std::string records;
    QStringList labels;
    bool lbs = false;
};

class SetPrLabels : public ::testing::TestWithParam<SetPrLabelCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(SetPrLabels, NamesTheRecordsTheSetBeats)
{
    const SetPrLabelCase &c = GetParam();
    texts.fakes.lbs = c.lbs;
    const BaseExerciseWorkout exercise = c.progressions ? setPrPushUps(c.sets) : setPrSquats(c.sets);
    const PersonalRecords records = storedRecordsOf(c.records);
    EXPECT_EQ(evaluateSetPrLabels(exercise.sets.at(static_cast<size_t>(c.set)), exercise, &records), c.labels);
}

const std::string kOnlyVolumeSession = R"({"volumeSession": )" + storedRecord("volumeKg", 10000) + "}";

INSTANTIATE_TEST_SUITE_P(
    , SetPrLabels,
    ::testing::Values(
        SetPrLabelCase{"FirstWorkoutOfAPreset", false, {liftedSet("a", 5, 100)}, 0, "{}", {}},
        // Without a heaviest-weight record any heaviest set beats it; no bucket or weight key is stored.
        SetPrLabelCase{"BaselineWithoutMaxWeight", false, {liftedSet("a", 5, 20)}, 0, kOnlyVolumeSession,
                  {"Max Weight", "Best 1RM", "Top Set Volume"}},
        SetPrLabelCase{"OnlyTheEarlierOfTwoEqualWeights", false, {liftedSet("a", 5, 60), liftedSet("b", 5, 60)}, 1,
                  kOnlyVolumeSession, {}},
        SetPrLabelCase{"EqualRecordValuesGiveNoLabel", false, {liftedSet("a", 5, 60)}, 0,
                  R"({"maxWeight": )" + storedRecord("weightKg", 60) + R"(, "bestE1RmSet": )" + storedRecord("oneRmKg", 70)
                      + R"(, "volumeSet": )" + storedRecord("volumeKg", 300) + "}",
                  {}},
        SetPrLabelCase{"BucketAndWeightKeyOnlyWhereStored", false, {liftedSet("a", 5, 60)}, 0,
                  R"({"maxWeight": )" + storedRecord("weightKg", 100) + R"(, "bestE1RmSet": )" + storedRecord("oneRmKg", 200)
                      + R"(, "volumeSet": )" + storedRecord("volumeKg", 5000) + R"(, "e1RmByRepRange": {"4-7": )"
                      + storedRecord("oneRmKg", 50) + R"(}, "repsAtWeight": {"60.0|side:bilateral": )" + storedRecord("reps", 4) + "}}",
                  {"1RM @ 4-7 reps", "Reps @ 60kg"}},
        SetPrLabelCase{"RepsAtWeightInPounds", false, {liftedSet("a", 5, 60)}, 0,
                  R"({"maxWeight": )" + storedRecord("weightKg", 100) + R"(, "bestE1RmSet": )" + storedRecord("oneRmKg", 200)
                      + R"(, "volumeSet": )" + storedRecord("volumeKg", 5000) + R"(, "repsAtWeight": {"60.0|side:bilateral": )"
                      + storedRecord("reps", 4) + "}}",
                  {"Reps @ 132.28lbs"}, true},
        // The heaviest set of either side counts; repetitions at a weight only within the side.
        SetPrLabelCase{"SidesShareWeightButNotRepsAtWeight", false,
                  {liftedSet("l", 8, 60, R"(, "isLeft": true)"), liftedSet("r", 6, 60, R"(, "isRight": true)")}, 1,
                  R"({"maxWeight": )" + storedRecord("weightKg", 50) + R"(, "repsAtWeight": {"60.0|side:right": )"
                      + storedRecord("reps", 5) + "}}",
                  {"Reps @ 60kg"}},
        SetPrLabelCase{"HalfARepEarnsNothing", false, {liftedSet("a", 0.5, 100)}, 0, kOnlyVolumeSession, {}},
        SetPrLabelCase{"ABandEarnsNoWeightedLabel", false, {liftedSet("a", 5, 100, R"(, "resistanceBand": "light")")}, 0,
                  kOnlyVolumeSession, {}},
        SetPrLabelCase{"AWarmUpEarnsNothing", false, {liftedSet("a", 5, 100, R"(, "isWarmup": true)")}, 0,
                  kOnlyVolumeSession, {}},
        SetPrLabelCase{"HardestProgressionAndMostReps", true, {levelSet("a", 10, "knee"), levelSet("b", 8, "full")}, 1,
                  R"({"maxProgressionReached": )" + storedRecord("progressionId", 0, R"(, "progressionId": "knee")")
                      + R"(, "progressionRecords": {"full|side:bilateral|band:none": {"progressionId": "full", "maxRepsSet": )"
                      + storedRecord("reps", 6) + "}}}",
                  {"Hardest Progression", "Most Reps"}},
        SetPrLabelCase{"AStaticProgressionHoldsLongest", true, {levelSet("a", 30, "archer")}, 0,
                  R"({"progressionRecords": {"archer|side:bilateral|band:none": {"progressionId": "archer", "maxRepsSet": )"
                      + storedRecord("seconds", 20) + "}}}",
                  {"Longest Hold"}},
        SetPrLabelCase{"ABandStillEarnsProgressionLabels", true,
                  {levelSet("a", 9, "full", R"(, "resistanceBand": "light")")}, 0,
                  R"({"maxProgressionReached": )" + storedRecord("progressionId", 0, R"(, "progressionId": "knee")") + "}",
                  {"Hardest Progression"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SetPrLabelsInput, NoRecordsAndAnOpenSetGiveNoLabel)
{
    test::EnglishRecordTexts texts;
    const BaseExerciseWorkout done = setPrSquats({liftedSet("a", 5, 100)});
    EXPECT_TRUE(evaluateSetPrLabels(done.sets[0], done, nullptr).isEmpty());

    // Entered by the assistant, not yet done.
    const BaseExerciseWorkout open = setPrSquats({R"({"id": "a", "reps": 5, "weight": 100, "isAutoFilled": true})"});
    const PersonalRecords records = storedRecordsOf(kOnlyVolumeSession);
    EXPECT_TRUE(evaluateSetPrLabels(open.sets[0], open, &records).isEmpty());
}

} // namespace
