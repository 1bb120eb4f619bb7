#include "models/content/routine-workout/exercises/exercise-workout/exercise-set.model.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

ExerciseSet setOf(const char *jsonText) { return ExerciseSet::fromJson(Json::parse(jsonText)); }

} // namespace

TEST(ExerciseSet, RoundTripsEveryStoredKey)
{
    movara::test_support::expectRoundTrip<ExerciseSet>(R"({"id":"s1","reps":8.0,"weight":62.5,"weightUnit":"kg","distanceUnit":"m",
        "intensityValue":"1-2","intensityMetric":"RIR","height":100.0,"isSuccess":true,"resistanceBand":"super_heavy",
        "isRecommendedWeight":false,"isAutoFilled":false,"rest":90,"timestamp":1704067200000,"isRight":false,
        "isLeft":true,"goal":10.0,"progressionId":"p1","progressionPresetId":"pp1","skip":false,"note":"easy",
        "submitForReview":true,"isWarmup":false,"attachment":{"id":"a1","fileType":"video","fileUrl":"https://v/1.mp4"},
        "isSubmitted":true,"reviewRequestedAt":1704067200001,"feedbackSeenAt":1704067200002,"submissionClosed":false,
        "submissionMessageId":"m1","submissionMessageThreadId":"t1","answerMessageId":"m2",
        "classifiedMistakes":[{"id":"cm","title":"Knees in","isSelected":true}],"analysisResult":"ok",
        "analysisLocale":"de","poseEstimation":{"frames":[1,2],"model":"x"},"repsVisuallyDetected":7})");
}

TEST(ExerciseSet, ReadsOnlyWhatIsStored)
{
    // Integer fields drop the fraction; whole reals stay reals; absent keys give nothing, not the defaults.
    EXPECT_EQ(setOf(R"({"reps": 8, "rest": 90.9, "timestamp": 1.5, "repsVisuallyDetected": 3.7})").toJson().dump(),
              R"({"reps":8.0,"rest":90,"timestamp":1,"repsVisuallyDetected":3})");
    const auto bare = setOf("{}");
    EXPECT_EQ(bare.id, std::nullopt);
    EXPECT_EQ(bare.height, std::nullopt);
    EXPECT_EQ(bare.toJson().dump(), "{}");
    EXPECT_EQ(setOf(R"({"resistanceBand": null})").resistanceBand, std::nullopt);

    for (const char *bad : {R"({"resistanceBand": "extra_heavy"})", R"({"intensityValue": 2})", R"({"reps": "8"})",
                            R"({"classifiedMistakes": [{"title": "no id"}]})", R"({"classifiedMistakes": ["x"]})",
                            R"({"poseEstimation": [1]})", R"({"attachment": "a"})", R"({"uploadUrl": 3})"})
        movara::test_support::expectReadFails<ExerciseSet>(bad);
    try {
        setOf(R"({"resistanceBand": "extra_heavy"})");
    } catch (const JsonTypeError &e) {
        EXPECT_NE(std::string(e.what()).find("extra_heavy"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("ultra_light, light, medium, heavy, super_heavy"), std::string::npos);
    }
}

TEST(ExerciseSet, MovesTheLegacyVideoIntoAnAttachment)
{
    const auto set = setOf(R"({"id": "s", "uploadUrl": "https://v/old.mp4", "uploadFileName": "old.mp4",
                               "uploadThumbnailUrl": "https://v/old.jpg"})");
    ASSERT_TRUE(set.attachment);
    EXPECT_EQ(set.attachment->fileUrl, "https://v/old.mp4");
    EXPECT_EQ(set.attachment->fileName, "old.mp4");
    EXPECT_EQ(set.attachment->thumbnailUrl, "https://v/old.jpg");
    EXPECT_EQ(set.attachment->fileType, "video");
    EXPECT_FALSE(set.attachment->isUploaded);
    EXPECT_EQ(set.toJson().dump(), R"({"id":"s","attachment":{"fileName":"old.mp4","fileType":"video",)"
                                   R"("fileUrl":"https://v/old.mp4","thumbnailUrl":"https://v/old.jpg"}})");

    // An attachment that exists wins over the legacy keys.
    const auto current = setOf(R"({"attachment": {"fileUrl": "new"}, "uploadUrl": "old"})");
    EXPECT_EQ(current.attachment->fileUrl, "new");
}

TEST(ExerciseSet, RepsInReserveFromTheIntensity)
{
    struct Case {
        const char *metric;
        const char *value;
        int64_t rir;
    };
    const Case cases[] = {{"RIR", "0", 0},   {"RIR", "0-1", 0}, {"RIR", "1-2", 1}, {"RIR", "2-3", 2},
                          {"RIR", "3-5", 3}, {"RIR", "5+", 5},  {"RIR", "4-6", 4}, {"RIR", "7", 7},
                          {"RIR", "6+", 0},  {"RIR", "hard", 0}, {"RIR", "", 0},   {"RIR", "-3", 0},
                          {"RPE", "8", 0},   {"rir", "2-3", 0}, {nullptr, "2-3", 0}, {"RIR", nullptr, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.metric ? c.metric : "null") + " " + (c.value ? c.value : "null"));
        ExerciseSet set;
        if (c.metric)
            set.intensityMetric = c.metric;
        if (c.value)
            set.intensityValue = c.value;
        EXPECT_EQ(set.rir(), c.rir);
    }
}

TEST(ExerciseSet, EstimatedMaximumAndVolumeCountTheRepsInReserve)
{
    struct Case {
        const char *json;
        std::optional<double> oneRm;
        std::optional<double> volume;
    };
    const Case cases[] = {
        {R"({"reps": 10, "weight": 100})", 133.33, 1000.0},
        {R"({"reps": 10, "weight": 100, "intensityMetric": "RIR", "intensityValue": "2-3"})", 140.0, 1200.0},
        {R"({"reps": 0, "weight": 60, "intensityMetric": "RIR", "intensityValue": "1-2"})", 62.0, 60.0},
        {R"({"reps": 5, "weight": 82.5})", 96.25, 412.5},
        {R"({"reps": 1, "weight": 0.35})", 0.36, 0.35}, // 0.361666... rounds to two decimals
        {R"({"reps": 10, "weight": 0})", std::nullopt, std::nullopt},
        {R"({"reps": 10})", std::nullopt, std::nullopt},
        {R"({"weight": 100})", std::nullopt, std::nullopt},
        {R"({"reps": -2, "weight": 100, "intensityMetric": "RIR", "intensityValue": "1-2"})", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto set = setOf(c.json);
        if (c.oneRm) {
            ASSERT_TRUE(set.oneRmEpley());
            EXPECT_DOUBLE_EQ(*set.oneRmEpley(), *c.oneRm);
        } else {
            EXPECT_EQ(set.oneRmEpley(), std::nullopt);
        }
        if (c.volume) {
            ASSERT_TRUE(set.volume());
            EXPECT_DOUBLE_EQ(*set.volume(), *c.volume);
        } else {
            EXPECT_EQ(set.volume(), std::nullopt);
        }
    }
}

TEST(ExerciseSet, CompletionNeedsAConfirmedCountOrTime)
{
    auto autoFilled = setOf(R"({"reps": 8, "isAutoFilled": true, "isRecommendedWeight": true})");
    EXPECT_FALSE(autoFilled.isCompleted());
    EXPECT_EQ(autoFilled.isRecommendedWeight, true);

    autoFilled.isAutoFilled.reset();
    EXPECT_TRUE(autoFilled.isCompleted());
    EXPECT_EQ(autoFilled.isRecommendedWeight, false);
    EXPECT_EQ(autoFilled.isAutoFilled, false);

    auto stamped = setOf(R"({"timestamp": 1704067200000})");
    EXPECT_TRUE(stamped.isCompleted());
    auto empty = setOf(R"({"reps": 0})");
    EXPECT_FALSE(empty.isCompleted());
    EXPECT_EQ(empty.toJson().dump(), R"({"reps":0.0})");
}

TEST(ExerciseSet, NewSetsAndTypedCounts)
{
    test::FakeModelServices services;
    const ExerciseSet fresh;
    EXPECT_EQ(fresh.id->size(), 36u);
    EXPECT_NE(ExerciseSet().id, fresh.id);
    EXPECT_EQ(fresh.toJson().dump(), R"({"id":")" + *fresh.id +
              R"(","height":100.0,"isAutoFilled":false,"skip":false,"isWarmup":false,"isSubmitted":false})");

    const auto plain = ExerciseSet::init("p1");
    EXPECT_EQ(plain.intensityMetric, "RIR");
    EXPECT_EQ(plain.intensityValue, std::nullopt);
    EXPECT_EQ(plain.isWarmup, false);
    EXPECT_EQ(plain.submitForReview, false);
    EXPECT_EQ(plain.selectedProgressionId, "p1");
    EXPECT_EQ(plain.toJson()["progressionId"], "p1");

    services.coached = true;
    ExerciseBehavior warmup;
    warmup.intensity = "2-3";
    warmup.intensityMetric.reset();
    warmup.isWarmup = true;
    const auto right = ExerciseSet::init(std::nullopt, &warmup, false, true);
    EXPECT_EQ(right.intensityValue, "2-3");
    EXPECT_EQ(right.intensityMetric, "RIR");
    EXPECT_EQ(right.isWarmup, true);
    EXPECT_EQ(right.isRight, true);
    EXPECT_EQ(right.isLeft, false);
    EXPECT_EQ(right.submitForReview, true);

    auto typed = setOf(R"({"reps": 5, "isAutoFilled": true})");
    services.now = 1704067260000;
    typed.setReps(0);
    EXPECT_EQ(typed.reps, 0.0);
    EXPECT_EQ(typed.timestamp, 1704067260000);
    EXPECT_EQ(typed.isAutoFilled, false);
    EXPECT_TRUE(typed.isCompleted());
}

TEST(ExerciseSet, VideoAttachedLocallyOrUploaded)
{
    test::FakeModelServices services;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("movara-set-video-" + *ExerciseSet().id);
    std::filesystem::create_directories(data / "recordings");
    test::FakeModelServices::setAppDataFolder(data);
    const std::string inside = (data / "recordings" / "set.mp4").string();
    struct Case {
        std::string attachment; // empty for none
        bool attached;
        bool local;
    };
    const Case cases[] = {
        {"", false, false},
        {R"({"id": "set-video-a1", "localPath": ")" + inside + R"("})", true, true},
        {R"({"id": "set-video-a2", "localPath": "/etc/passwd"})", false, false},
        {R"({"id": "set-video-a3", "fileUrl": "https://cdn/v.mp4"})", true, false},
        {R"({"id": "set-video-a4", "videoId": "v1"})", false, false},
        {R"({"id": "set-video-a5", "videoId": "v1", "requiresAuth": true})", true, false},
        {R"({"id": "set-video-a6", "requiresAuth": true})", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attachment);
        ExerciseSet set;
        if (!c.attachment.empty())
            set.attachment = FileAttachment::fromJson(Json::parse(c.attachment));
        EXPECT_EQ(set.hasVideoAttached(), c.attached);
        EXPECT_EQ(set.localVideoPath().has_value(), c.local);
    }
    test::FakeModelServices::setAppDataFolder(std::nullopt);
    std::filesystem::remove_all(data);
}
