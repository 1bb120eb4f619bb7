#include "models/workout-thread.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(WorkoutThread, RoundTripsAndDefaultsItsWorkoutType)
{
    test::FakeModelServices services;
    const auto full = Workout::fromJson(Json::parse(R"({"id":"w","name":"Push day","exercises":[]})")).toJson();
    const std::string thread = R"({"id":"w","creatorUid":"me","coachUid":"coach","participantUids":["me","coach"],)"
                               R"("unreadMessages":{"coach":["m1","m2"],"me":[]},"workout":)" + full.dump() +
                               R"(,"routineId":"r","lastEdit":2,"lastEditUid":"me","activityType":"finished",)"
                               R"("createdAt":1,"workoutType":"CARDIO","cardioType":"rowing"})";
    expectRoundTrip<WorkoutThread>(thread.c_str());

    struct Case {
        const char *stored;
        const char *written;
    };
    const Case cases[] = {
        {R"({"id":"a","unreadMessages":{},"lastEdit":1,"createdAt":2})",
         R"({"id":"a","unreadMessages":{},"lastEdit":1,"createdAt":2,"workoutType":"SETS_AND_REPS"})"},
        {R"({"id":"a","unreadMessages":{},"lastEdit":1.9,"createdAt":2.5,"workoutType":"YOGA","workout":null,"cardioType":null})",
         R"({"id":"a","unreadMessages":{},"lastEdit":1,"createdAt":2,"workoutType":"SETS_AND_REPS"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        const auto read = WorkoutThread::fromJson(Json::parse(c.stored));
        EXPECT_FALSE(read.isUnsaved);
        EXPECT_EQ(read.toJson().dump(), c.written);
    }
}

TEST(WorkoutThread, FailsOnMissingRequiredKeysAndUnknownMachines)
{
    const char *cases[] = {
        R"({"unreadMessages":{},"lastEdit":1,"createdAt":2})",
        R"({"id":"a","lastEdit":1,"createdAt":2})",
        R"({"id":"a","unreadMessages":null,"lastEdit":1,"createdAt":2})",
        R"({"id":"a","unreadMessages":{"u":"m"},"lastEdit":1,"createdAt":2})",
        R"({"id":"a","unreadMessages":{},"createdAt":2})",
        R"({"id":"a","unreadMessages":{},"lastEdit":1})",
        R"({"id":"a","unreadMessages":{},"lastEdit":1,"createdAt":2,"cardioType":"elliptical"})",
        R"({"id":"a","unreadMessages":{},"lastEdit":1,"createdAt":2,"participantUids":[1]})",
        R"({"id":"a","unreadMessages":{},"lastEdit":1,"createdAt":2,"workout":"w"})",
        R"({"id":"a","unreadMessages":{},"lastEdit":1,"createdAt":2,"workout":{"id":"w"}})",
    };
    for (const char *c : cases)
        expectReadFails<WorkoutThread>(c);
}

TEST(WorkoutThread, CreateMakesAnUnsavedFinishedThreadOfThePerformer)
{
    test::FakeModelServices services;
    struct Case {
        std::optional<std::string> coach;
        std::vector<std::string> participants;
    };
    for (const Case &c : {Case{"coach", {"me", "coach"}}, Case{std::nullopt, {"me"}}}) {
        SCOPED_TRACE(c.coach.value_or("no coach"));
        const auto thread = WorkoutThread::create(c.coach, "me", "w1", "r1", WorkoutType::CARDIO, CardioType::indoorBike);
        EXPECT_TRUE(thread.isUnsaved);
        EXPECT_EQ(thread.participantUids, c.participants);
        EXPECT_EQ(thread.lastEdit, services.now);
        EXPECT_EQ(thread.createdAt, services.now);
        const Json written = thread.toJson();
        EXPECT_EQ(written["unreadMessages"], Json::object());
        EXPECT_EQ(written["activityType"], "finished");
        EXPECT_EQ(written["lastEditUid"], "me");
        EXPECT_EQ(written["routineId"], "r1");
        EXPECT_EQ(written["cardioType"], "indoorBike");
    }
}

TEST(WorkoutThread, PlaceholderHoldsThePlaceholderWorkoutAndIsNeverWritten)
{
    test::FakeModelServices services;
    const auto skeleton = WorkoutThread::skeleton();
    EXPECT_EQ(skeleton.id, "skeleton");
    ASSERT_TRUE(skeleton.workout);
    EXPECT_TRUE(skeleton.workout->isSkeleton);
    EXPECT_FALSE(skeleton.isUnsaved);
    EXPECT_THROW(skeleton.toJson(), FieldNotSetError);
}
