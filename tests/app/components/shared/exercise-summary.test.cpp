#include "components/shared/exercises/summary-items/exercise-summary.h"

#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"

#include "support/english-record-texts.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace movara;

namespace {

ValuePtr<ExerciseWorkout> summaryLog(const std::string &json)
{
    return exerciseFromJsonWorkout(Json::parse(json));
}

BaseExerciseWorkout &base(ValuePtr<ExerciseWorkout> &exercise)
{
    if (!exercise)
        throw std::invalid_argument("the fixture does not read");
    return exercise->getBaseExercise();
}

std::vector<std::string> rowsOf(BaseExerciseWorkout &exercise, bool anyVideo = false)
{
    std::vector<std::string> out;
    for (const ExerciseSet &set : exercise.sets) {
        const SummarySetRow row = summarySetRow(exercise, set, anyVideo);
        out.push_back(row.reps + " | " + row.rest.value_or("") + " | " + row.weight.value_or("") + " | " +
                      row.progressionName.value_or(""));
    }
    return out;
}

class ExerciseSummary : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

struct KindCase {
    const char *exercise;
    ExerciseSummaryKind kind;
};

class ExerciseSummaryDispatch : public ExerciseSummary, public testing::WithParamInterface<KindCase> {};

TEST_P(ExerciseSummaryDispatch, ChoosesByExactKind)
{
    auto exercise = summaryLog(GetParam().exercise);
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exerciseSummaryKind(*exercise), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    , ExerciseSummaryDispatch,
    testing::Values(
        KindCase{R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": []})", ExerciseSummaryKind::base},
        KindCase{R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeGoal": 50, "sets": []})", ExerciseSummaryKind::base},
        KindCase{R"({"type": "TIME_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeTime": 60, "sets": []})",
                 ExerciseSummaryKind::base},
        KindCase{R"({"type": "EMOM_TYPE", "id": "e", "name": "Dip", "sets": []})", ExerciseSummaryKind::notImplemented},
        KindCase{R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "isWarmup": true,
                     "currentPlayerIndex": 0, "exercises": []})",
                 ExerciseSummaryKind::warmupSuperset},
        KindCase{R"({"type": "SUPERSET_EXERCISE", "id": "s", "name": "Pair", "currentPlayerIndex": 0,
                     "exercises": []})",
                 ExerciseSummaryKind::superset},
        KindCase{R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either", "exercises": []})",
                 ExerciseSummaryKind::alternatives}));

TEST_F(ExerciseSummary, KindWithoutSummaryNamesItsClass)
{
    auto emom = summaryLog(R"({"type": "EMOM_TYPE", "id": "e", "name": "Dip", "sets": []})");
    EXPECT_EQ(notImplementedSummaryText(*emom), "Not implemented EmomExerciseWorkout");
}

TEST_F(ExerciseSummary, AlternativesShowTheOneDoneOrTheFirst)
{
    const char *members = R"([{"type": "BASE_EXERCISE", "id": "m0", "name": "Dip", "sets": []},
                              {"type": "BASE_EXERCISE", "id": "m1", "name": "Row", "sets": []}])";
    const std::pair<const char *, const char *> cases[] = {
        {"1", "m1"}, {"null", "m0"}, {"2", "m0"}, {"-1", "m0"}};
    for (const auto &[selected, shown] : cases) {
        auto group = summaryLog(std::string(R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either",
            "selectedExercise": )") + selected + R"(, "exercises": )" + members + "}");
        const ExerciseWorkout *alternative =
            summaryAlternative(static_cast<const AlternativesExerciseWorkout &>(*group));
        ASSERT_NE(alternative, nullptr) << selected;
        EXPECT_EQ(alternative->id, shown) << selected;
    }
    auto empty = summaryLog(R"({"type": "ALTERNATIVES_EXERCISE", "id": "a", "name": "Either", "exercises": []})");
    EXPECT_EQ(summaryAlternative(static_cast<const AlternativesExerciseWorkout &>(*empty)), nullptr);
}

TEST_F(ExerciseSummary, RowsShowDashesForAbsentValuesAndTheOneRmEstimate)
{
    auto exercise = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Squat", "isWeighted": true,
        "sets": [{"reps": 8, "weight": 20, "weightUnit": "kg"}, {"weight": 20, "weightUnit": "kg"},
                 {"reps": 8}]})");
    const std::string metric = base(exercise).getMetric();
    // Epley: 20 x (1 + 8 / 30) = 25.33.
    EXPECT_EQ(rowsOf(base(exercise)), (std::vector<std::string>{
                                          "8 " + metric + " |  | 20 kg - (25.33 kg 1RM) | ",
                                          "- " + metric + " |  | 20 kg | ",
                                          "8 " + metric + " |  | - kg | "}));
}

TEST_F(ExerciseSummary, ChallengeRowsShowTheRestAndUnweightedRowsNoWeight)
{
    auto challenge = summaryLog(R"({"type": "REP_CHALLENGE_TYPE", "id": "e", "name": "Dip", "challengeGoal": 50,
        "sets": [{"reps": 12, "rest": 90}, {"reps": 10}]})");
    const std::string metric = base(challenge).getMetric();
    EXPECT_EQ(rowsOf(base(challenge)),
              (std::vector<std::string>{"12 " + metric + " | 90 s |  | ", "10 " + metric + " | - s |  | "}));
}

TEST_F(ExerciseSummary, NoOneRmForHoldsOrDistances)
{
    const char *kinds[] = {R"("isStatic": true)", R"("behavior": {"repRangeMetric": "Distance"})"};
    for (const char *kind : kinds) {
        auto exercise = summaryLog(std::string(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Carry",
            "isWeighted": true, )") + kind + R"(, "sets": [{"reps": 8, "weight": 20, "weightUnit": "kg"}]})");
        const SummarySetRow row = summarySetRow(base(exercise), base(exercise).sets.front(), false);
        EXPECT_EQ(row.weight, "20 kg") << kind;
        for (const std::string &part : summaryAveragesParts(base(exercise)))
            EXPECT_EQ(part.find("1RM"), std::string::npos) << kind << ": " << part;
    }
}

TEST_F(ExerciseSummary, VideoSlotOnEveryRowOnlyWhenASetHasAVideo)
{
    // Local copies are known process-wide by attachment id, so this one has an id no other test gives a copy.
    auto exercise = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip",
        "sets": [{"reps": 8}, {"reps": 8, "attachment": {"fileUrl": "https://media.example/v.mp4"}}]})");
    BaseExerciseWorkout &dip = base(exercise);
    ASSERT_TRUE(anySummarySetHasVideo(dip));
    const SummarySetRow first = summarySetRow(dip, dip.sets[0], true);
    const SummarySetRow second = summarySetRow(dip, dip.sets[1], true);
    EXPECT_TRUE(first.videoSlot && second.videoSlot);
    EXPECT_FALSE(first.hasVideo);
    EXPECT_TRUE(second.hasVideo);

    auto plain = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": [{"reps": 8}]})");
    EXPECT_FALSE(anySummarySetHasVideo(base(plain)));
    EXPECT_FALSE(summarySetRow(base(plain), base(plain).sets[0], false).videoSlot);
}

TEST_F(ExerciseSummary, RowNamesAnotherKnownLevelOnly)
{
    auto exercise = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Push-up",
        "selectedProgressionId": "full",
        "progressions": [{"id": "knee", "name": "Knee"}, {"id": "full", "name": "Full"}],
        "sets": [{"reps": 8, "progressionId": "knee"}, {"reps": 8, "progressionId": "full"},
                 {"reps": 8, "progressionId": "gone"}, {"reps": 8}]})");
    std::vector<std::optional<std::string>> names;
    for (const ExerciseSet &set : base(exercise).sets)
        names.push_back(summarySetRow(base(exercise), set, false).progressionName);
    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{"Knee", std::nullopt, std::nullopt, std::nullopt}));
}

TEST_F(ExerciseSummary, AveragesKeepDecimalsOnlyWhenNeededAndHideEmptyParts)
{
    auto exercise = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip",
        "sets": [{"reps": 8}, {"reps": 9}]})");
    EXPECT_EQ(summaryAveragesParts(base(exercise)),
              (std::vector<std::string>{"\u00f8 8.50 " + base(exercise).getMetric()}));

    auto whole = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip",
        "sets": [{"reps": 8}, {"reps": 8}]})");
    EXPECT_EQ(summaryAveragesParts(base(whole)), (std::vector<std::string>{"\u00f8 8 " + base(whole).getMetric()}));

    auto none = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": []})");
    EXPECT_TRUE(summaryAveragesParts(base(none)).empty());
}

TEST_F(ExerciseSummary, AveragesConvertEachSetToTheDisplayUnitFirst)
{
    // 100 kg and 220.462 lbs are the same weight; averaging the stored numbers would give 160.23.
    auto exercise = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Squat", "isWeighted": true,
        "sets": [{"reps": 1, "weight": 100, "weightUnit": "kg"}, {"reps": 1, "weight": 220.462, "weightUnit": "lbs"}]})");
    const std::string metric = base(exercise).getMetric();
    EXPECT_EQ(summaryAveragesParts(base(exercise)),
              (std::vector<std::string>{"\u00f8 1 " + metric, "\u00f8 100 kg", "\u00f8 103.33 kg 1RM"}));

    texts.fakes.lbs = true;
    EXPECT_EQ(summaryAveragesParts(base(exercise)),
              (std::vector<std::string>{"\u00f8 1 " + metric, "\u00f8 220.46 lbs", "\u00f8 227.81 lbs 1RM"}));
}

TEST_F(ExerciseSummary, DebugLineKeepsSignedTokensOut)
{
    const std::pair<std::optional<std::string>, std::string> addresses[] = {
        {"https://media.example/v.mp4?X-Signature=secret&token=1", "https://media.example/v.mp4"},
        {"https://media.example/v.mp4#t=3", "https://media.example/v.mp4"},
        {"/data/videos/v.mp4", "/data/videos/v.mp4"},
        {std::nullopt, "null"}};
    for (const auto &[address, logged] : addresses)
        EXPECT_EQ(summaryAddressForLog(address), logged) << address.value_or("none");

    auto exercise = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip",
        "sets": [{"id": "s1", "reps": 8, "attachment": {"id": "debug-line-a", "fileUrl": "https://media.example/v.mp4?token=secret",
                  "videoId": "v9", "requiresAuth": true}},
                 {"id": "s2", "reps": 8}]})");
    EXPECT_EQ(summaryVideoDebugLine(base(exercise).sets[0]),
              "[summary] set=s1 hasVideoAttached=true hasUploadedFile=true fileUrl=https://media.example/v.mp4 "
              "videoId=v9 requiresAuth=true uploadStatus=null localPath=null localVideoPath=null");
    EXPECT_EQ(summaryVideoDebugLine(base(exercise).sets[1]),
              "[summary] set=s2 hasVideoAttached=false hasUploadedFile=null fileUrl=null videoId=null "
              "requiresAuth=null uploadStatus=null localPath=null localVideoPath=null");
}

TEST_F(ExerciseSummary, CameraWaitsForTheFileOnlyForALocalRecordingNotUploaded)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "summary-camera";
    test::FakeModelServices::setAppDataFolder(folder);
    const std::string local = (folder / "v.mp4").string();
    auto exercise = summaryLog(R"({"type": "BASE_EXERCISE", "id": "e", "name": "Dip", "sets": [
        {"reps": 8, "attachment": {"id": "local", "localPath": ")" + local + R"("}},
        {"reps": 8, "attachment": {"id": "both", "localPath": ")" + local + R"(", "fileUrl": "https://m.example/v.mp4"}},
        {"reps": 8, "attachment": {"id": "outside", "localPath": "/elsewhere/v.mp4"}},
        {"reps": 8}]})");
    std::vector<bool> waits;
    for (const ExerciseSet &set : base(exercise).sets)
        waits.push_back(summaryVideoNeedsFileCheck(set));
    test::FakeModelServices::setAppDataFolder(std::nullopt);
    EXPECT_EQ(waits, (std::vector<bool>{true, false, false, false}));
}

} // namespace
