#include "models/content/routine-workout/follow-along/coach-info.model.h"
#include "models/content/routine-workout/follow-along/course-type.model.h"
#include "models/content/routine-workout/follow-along/equipment-detail.model.h"
#include "models/content/routine-workout/follow-along/workout-chapter.model.h"
#include "models/content/routine-workout/follow-along/workout-overlay.model.h"
#include "models/content/routine-workout/follow-along/workout-video.model.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

template <typename T> std::string roundTripText(const char *text)
{
    return T::fromJson(Json::parse(text)).toJson().dump();
}

} // namespace

TEST(FollowAlongDescriptors, RoundTripInTableOrder)
{
    struct Case {
        std::string (*read)(const char *);
        const char *json;
    };
    const Case cases[] = {
        {roundTripText<WorkoutVideo>, R"({"videoId":"v","videoUrl":"u","thumbnailUrl":"t","durationInSec":90,"mediaType":"video"})"},
        {roundTripText<WorkoutChapter>, R"({"id":"c","name":"Warm-up","startTimeInSec":0,"durationInSec":300})"},
        {roundTripText<WorkoutOverlay>, R"({"id":"o","type":"countdown","startTimeInSec":10,"durationInSec":5,"data":{"x":[1]}})"},
        {roundTripText<CoachInfo>, R"({"id":"c","name":"Ana","title":"Coach","profileImageUrl":"p","heroImageUrl":"h",)"
                               R"("description":"d","socialAccounts":[{"service":"s","handle":"@a","url":"u"}]})"},
        {roundTripText<CoachInfo>, R"({"socialAccounts":[]})"},
        {roundTripText<CourseType>, R"({"id":"c","name":"Yoga","localizedName":"Yoga"})"},
        {roundTripText<EquipmentDetail>, R"({"id":"e","name":"Mat","localizedName":"Matte","manufacturer":"m",)"
                                     R"("productImageUrl":"i","shopUrl":"s"})"},
        {roundTripText<EquipmentDetail>, R"({"name":"Mat"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.read(c.json), c.json);
    }
}

TEST(FollowAlongDescriptors, ConversionsAndErrors)
{
    EXPECT_EQ(roundTripText<WorkoutOverlay>(R"({"type": "banner"})"), R"({"type":"unknown"})");
    EXPECT_EQ(roundTripText<WorkoutOverlay>(R"({"id": "o"})"), R"({"id":"o"})");
    EXPECT_EQ(WorkoutVideo::fromJson(Json::parse(R"({"durationInSec": 90.7})")).durationInSec, 90);
    EXPECT_EQ(roundTripText<CoachInfo>("{}"), "{}");
    EXPECT_THROW(WorkoutChapter::fromJson(Json::parse(R"({"startTimeInSec": "10"})")), JsonTypeError);
    EXPECT_THROW(WorkoutOverlay::fromJson(Json::parse(R"({"type": 1})")), JsonTypeError);
    EXPECT_THROW(CoachInfo::fromJson(Json::parse(R"({"socialAccounts": ["x"]})")), JsonTypeError);
}
