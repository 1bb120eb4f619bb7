#include "components/shared/personal-records/pr-achievement.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "support/english-record-texts.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// Push-ups with the levels knee and archer; archer is a hold.
std::shared_ptr<const ExercisePreset> prPreset(const std::string &id = "pushup")
{
    return std::make_shared<BaseExerciseWorkout>(BaseExerciseWorkout::fromJson(Json::parse(
        R"({"id": ")" + id + R"(", "name": "Push-up", "sets": [],
            "progressions": [{"id": "knee", "name": "Knee"}, {"id": "archer", "name": "Archer", "isStatic": true}]})")));
}

PersonalRecords prRecords(const std::string &json)
{
    return PersonalRecords::fromJson(Json::parse(json));
}

/// A record of the given metric and value, set at the time in workout w.
std::string prRecord(const char *metric, double value, int64_t at, const char *workout = "w1",
                     const std::string &extra = "")
{
    std::string out = R"({"value": )" + std::to_string(value) + R"(, "metric": ")" + metric +
                      R"(", "achievedAt": )" + std::to_string(at);
    if (workout)
        out += R"(, "workoutId": ")" + std::string(workout) + "\"";
    return out + extra + "}";
}

std::vector<std::pair<std::string, int>> labelsOf(const std::vector<PrAchievement> &achievements)
{
    std::vector<std::pair<std::string, int>> out;
    for (const PrAchievement &a : achievements)
        out.emplace_back(a.label(), a.priority());
    return out;
}

PrAchievement prAchievementOf(const std::string &record)
{
    return PrAchievement(prPreset(), PersonalRecord::fromJson(Json::parse(record)), "label", 1);
}

class PrAchievements : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(PrAchievements, CollectsEveryKindInOrderWithItsLabelAndPriority)
{
    const std::string all = R"({
        "maxWeight": )" + prRecord("weightKg", 40, 1) + R"(,
        "bestE1RmSet": )" + prRecord("oneRmKg", 50, 1) + R"(,
        "avgE1RmSession": )" + prRecord("oneRmKg", 45, 1) + R"(,
        "e1RmByRepRange": {"2-3": )" + prRecord("oneRmKg", 50, 1) + R"(, "12+": )" + prRecord("oneRmKg", 30, 1) + R"(},
        "repsAtWeight": {"20.0|side:bilateral": )" + prRecord("reps", 12, 1, "w1", R"(, "weight": 20)") +
                            R"(, "x": )" + prRecord("reps", 9, 1) + R"(},
        "volumeSet": )" + prRecord("volumeKg", 400, 1) + R"(,
        "volumeSession": )" + prRecord("volumeKg", 1200, 1) + R"(,
        "maxProgressionReached": )" + prRecord("progressionId", 0, 1, "w1", R"(, "progressionId": "archer")") + R"(,
        "progressionRecords": {
            "archer": {"progressionId": "archer", "maxRepsSet": )" + prRecord("seconds", 30, 1) +
                            R"(, "maxRepsSession": )" + prRecord("seconds", 90, 1) +
                            R"(, "volumeSession": )" + prRecord("volumeKg", 10, 1) + R"(},
            "unknown": {"progressionId": "unknown", "maxRepsSet": )" + prRecord("reps", 20, 1) +
                            R"(, "maxRepsSession": )" + prRecord("reps", 50, 1) + R"(}}})";
    std::vector<PrAchievement> out;
    collectAchievementsFromPrs(prPreset(), prRecords(all), out);
    EXPECT_EQ(labelsOf(out), (std::vector<std::pair<std::string, int>>{
                                 {"Max Weight", 100},        {"Best 1RM", 90},
                                 {"1RM @ 2-3 reps", 80},     {"1RM @ 12+ reps", 80},
                                 {"Reps @ 20kg", 70},        {" reps", 70},
                                 {"Top Set Volume", 60},     {"Session Volume", 40},
                                 {"Best avg 1RM", 50},       {"Hardest Progression", 100},
                                 {"Longest Hold", 90},       {"Session Hold Time", 35},
                                 {"Session Volume", 35},     {"Most Reps", 90},
                                 {"Session Reps", 35}}));
}

TEST_F(PrAchievements, MatchingWorkoutKeepsOnlyThatWorkoutsRecords)
{
    const PersonalRecords records = prRecords(R"({"maxWeight": )" + prRecord("weightKg", 40, 1, "w1") +
                                              R"(, "bestE1RmSet": )" + prRecord("oneRmKg", 50, 1, "w2") +
                                              R"(, "volumeSet": )" + prRecord("volumeKg", 400, 1, nullptr) + "}");
    std::vector<PrAchievement> out;
    collectAchievementsFromPrs(prPreset(), records, out, std::string("w1"));
    EXPECT_EQ(labelsOf(out), (std::vector<std::pair<std::string, int>>{{"Max Weight", 100}}));

    out.clear();
    collectAchievementsFromPrs(prPreset(), records, out);
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(PrAchievements, RecentKeepsTheTopTwoOfEachPresetsLatestWorkout)
{
    PresetStatusGroups groups;
    PresetStatusGroup group("pushup");
    group.personalRecords = prRecords(R"({"maxWeight": )" + prRecord("weightKg", 40, 500, "w2") +
                                      R"(, "bestE1RmSet": )" + prRecord("oneRmKg", 50, 500, "w2") +
                                      R"(, "volumeSet": )" + prRecord("volumeKg", 900, 100, "w1") +
                                      R"(, "maxProgressionReached": )" +
                                      prRecord("progressionId", 0, 400, "w2", R"(, "progressionId": "archer")") + "}");
    groups.emplace("pushup", group);
    PresetStatusGroup unknown("gone");
    unknown.personalRecords = prRecords(R"({"maxWeight": )" + prRecord("weightKg", 40, 900) + "}");
    groups.emplace("gone", unknown);
    groups.emplace("empty", PresetStatusGroup("empty"));

    const auto lookup = [](const std::string &id) {
        return id == "gone" ? nullptr : prPreset(id);
    };
    EXPECT_EQ(labelsOf(collectRecentAchievements(groups, lookup)),
              (std::vector<std::pair<std::string, int>>{{"Max Weight", 100}, {"Hardest Progression", 100}}));
}

TEST_F(PrAchievements, RecentKeepsTheThirtyPresetsWithTheLatestRecordsNewestFirst)
{
    PresetStatusGroups groups;
    for (int i = 0; i < 31; ++i) {
        const std::string id = "p" + std::to_string(i);
        PresetStatusGroup group(id);
        // Two records of one workout and an older one of another: each preset gives two.
        group.personalRecords = prRecords(
            R"({"maxWeight": )" + prRecord("weightKg", 40, 1000 + i, id.c_str()) + R"(, "volumeSet": )" +
            prRecord("volumeKg", 400, 1000 + i, id.c_str()) + R"(, "bestE1RmSet": )" + prRecord("oneRmKg", 50, 1) + "}");
        groups.emplace(id, group);
    }
    const std::vector<PrAchievement> recent =
        collectRecentAchievements(groups, [](const std::string &id) { return prPreset(id); });
    ASSERT_EQ(recent.size(), 60u);
    EXPECT_EQ(recent.front().preset().id, "p30");
    EXPECT_EQ(recent[1].preset().id, "p30");
    EXPECT_EQ(recent[2].preset().id, "p29");
    EXPECT_EQ(recent.back().preset().id, "p1");
    for (const PrAchievement &a : recent)
        EXPECT_NE(a.label(), "Best 1RM");
}

struct PrTextCase {
    std::string record;
    bool lbs;
    std::string headline;
    std::optional<std::string> subtitle;
};

class PrAchievementTexts : public PrAchievements, public testing::WithParamInterface<PrTextCase> {};

TEST_P(PrAchievementTexts, HeadlineAndSubtitle)
{
    texts.fakes.lbs = GetParam().lbs;
    const PrAchievement achievement = prAchievementOf(GetParam().record);
    EXPECT_EQ(achievement.headlineValue(), GetParam().headline);
    EXPECT_EQ(achievement.subtitle(), GetParam().subtitle);
}

INSTANTIATE_TEST_SUITE_P(
    , PrAchievementTexts,
    testing::Values(PrTextCase{prRecord("seconds", 45, 1, nullptr, R"(, "reps": 45)"), false, "45s", std::nullopt},
                    PrTextCase{prRecord("seconds", 60, 1), false, "1m", std::nullopt},
                    PrTextCase{prRecord("seconds", 75, 1), false, "1m 15s", std::nullopt},
                    PrTextCase{prRecord("seconds", 59.6, 1), false, "1m", std::nullopt},
                    PrTextCase{prRecord("reps", 12, 1, "w1", R"(, "reps": 12, "weight": 20)"), false, "12 reps",
                               "12 \u00d7 20kg"},
                    PrTextCase{prRecord("reps", 12, 1, "w1", R"(, "reps": 12, "weight": 20)"), true, "12 reps",
                               "12 \u00d7 44.09lbs"},
                    PrTextCase{prRecord("reps", 8.5, 1, "w1", R"(, "reps": 8.5)"), false, "8.50 reps", std::nullopt},
                    PrTextCase{prRecord("oneRmKg", 82.5, 1, "w1", R"(, "reps": 5)"), false, "82.50kg", "5 reps"},
                    PrTextCase{prRecord("weightKg", 100, 1), true, "220.46lbs", std::nullopt},
                    PrTextCase{prRecord("progressionId", 0, 1, "w1", R"(, "progressionId": "archer", "reps": 3)"),
                               false, "Archer", std::nullopt},
                    PrTextCase{prRecord("progressionId", 0, 1, "w1", R"(, "progressionId": "gone")"), false,
                               "\u2014", std::nullopt}));

TEST_F(PrAchievements, ExerciseNameIsTheLevelsUnlessTheRecordIsTheLevelReached)
{
    EXPECT_EQ(prAchievementOf(prRecord("reps", 12, 1, "w1", R"(, "progressionId": "knee")")).exerciseName(), "Knee");
    EXPECT_EQ(prAchievementOf(prRecord("reps", 12, 1, "w1", R"(, "progressionId": "gone")")).exerciseName(), "Push-up");
    EXPECT_EQ(prAchievementOf(prRecord("reps", 12, 1)).exerciseName(), "Push-up");
    EXPECT_EQ(prAchievementOf(prRecord("progressionId", 0, 1, "w1", R"(, "progressionId": "knee")")).exerciseName(),
              "Push-up");
    EXPECT_EQ(prAchievementOf(prRecord("progressionId", 0, 1, "w1", R"(, "progressionId": "gone")")).exerciseName(),
              "Push-up");
}

} // namespace
