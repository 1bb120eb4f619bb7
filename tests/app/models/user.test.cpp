#include "models/user.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::roundTrip;

namespace {

// Every written key of a user, in the writer's order.
const char *const fullUser = R"({"email":"a@b.c","username":"Ann","userImageUrl":"https://img/a.png","gender":1,)"
    R"("age":31,"weight":60,"height":5,"heightInch":7,"useInch":true,"useLbs":false,"experienceLevel":2,)"
    R"("signupDate":1700000000000,"updateDate":1700000000001,"favoriteRoutineIds":["r1"],"skillPresetIds":["p1"],)"
    R"("programIds":[],"blockedUserIds":["u9"],"acceptedInvite":true,"isDevUser":false,"academyProgramId":"ap",)"
    R"("usedReviewSubmissions":1,"allowedReviewSubmissions":3,"agreedToVideoReviewConditions":true,)"
    R"("userSchedule":[{"routineId":"r1","done":true,"isSkipped":false,"plannedForDate":1700000000000}],)"
    R"("rescheduleOnMissed":false,"questionnaire":{"goal":["strength"],"days":3},"lectureProgress":{"l1":2},)"
    R"("affiliatePartnerId":"ap1","isClient":true,"clientIds":["c1"],"coachUid":"coach","updateReason":"Signup",)"
    R"("bunnyCdnCollectionId":"col","bunnyCdnSignedCollectionId":"scol","optingEmailUpdates":true,)"
    R"("agreedToTerms":true,"isWhiteListed":false,"allowTavik":true,"firstLogin":false,"isArchived":false,)"
    R"("hasMigratedExerciseStatusGroup":false,"hasMigratedPersonalRecords":true,"platforms":["macos"],)"
    R"("isPreRegistration":false,"lastFinishedWorkout":1700000000002,"weekStreak":4})";

} // namespace

TEST(UserJson, EveryWrittenKeyRoundTripsInOrder)
{
    EXPECT_EQ(roundTrip<User>(fullUser), fullUser);
}

TEST(UserJson, ServiceOwnedKeysAreReadButNeverWritten)
{
    const User user = User::fromJson(Json::parse(R"({"organizationId":"org","isCoach":true,"isAdmin":true,"email":"e"})"));
    EXPECT_EQ(user.organizationId, "org");
    EXPECT_EQ(user.isCoach, true);
    EXPECT_EQ(user.isAdmin, true);
    EXPECT_EQ(user.toJson().dump(), R"({"email":"e"})");
}

TEST(UserJson, ReadValuesAreTruncatedAndEmptyListsKept)
{
    const User user = User::fromJson(Json::parse(
        R"({"age":31.9,"weight":-70.5,"lectureProgress":{"a":2.5},"userSchedule":[],"uid":"ignored"})"));
    EXPECT_EQ(user.age, 31);
    EXPECT_EQ(user.weight, -70);
    EXPECT_EQ(user.lectureProgress, (std::map<std::string, int64_t>{{"a", 2}}));
    EXPECT_EQ(user.uid, "");
    // Table order, not input order.
    EXPECT_EQ(user.toJson().dump(), R"({"age":31,"weight":-70,"userSchedule":[],"lectureProgress":{"a":2}})");
}

TEST(UserJson, WrongTypesFailTheWholeRead)
{
    const BadJson cases[] = {
        {R"({"age":"31"})", "age"},
        {R"({"favoriteRoutineIds":["a",1]})", "favoriteRoutineIds"},
        {R"({"questionnaire":[]})", "questionnaire"},
        {R"({"lectureProgress":{"a":"x"}})", "lectureProgress"},
        {R"({"userSchedule":[1]})", "userSchedule"},
        {R"({"userSchedule":[{"routineId":"r"}]})", "plannedForDate"},
        {R"({"isCoach":"yes"})", "isCoach"},
    };
    for (const BadJson &bad : cases)
        movara::test_support::expectReadFails<User>(bad);
}

TEST(UserMigrationFlags, StoredDocumentsDecideButNewRecordsStartMigrated)
{
    const User stored = User::fromJson(Json::object());
    EXPECT_EQ(stored.hasMigratedExerciseStatusGroup, std::nullopt);
    EXPECT_EQ(stored.hasMigratedPersonalRecords, std::nullopt);
    EXPECT_TRUE(stored.needsExerciseStatusMigration());
    EXPECT_TRUE(stored.needsStreakComputation());
    EXPECT_EQ(stored.toJson().dump(), "{}");

    // Any stored value, false included, means the migration already ran.
    EXPECT_FALSE(User::fromJson(Json::parse(R"({"hasMigratedExerciseStatusGroup":false})")).needsExerciseStatusMigration());

    const User fresh;
    EXPECT_EQ(fresh.hasMigratedExerciseStatusGroup, true);
    EXPECT_EQ(fresh.hasMigratedPersonalRecords, true);
    EXPECT_FALSE(fresh.needsExerciseStatusMigration());
}

TEST(UserSchedule, OnlyAnExplicitFalseStopsRescheduling)
{
    const struct {
        const char *json;
        bool reschedules;
    } cases[] = {{"{}", true}, {R"({"rescheduleOnMissed":null})", true},
                 {R"({"rescheduleOnMissed":true})", true}, {R"({"rescheduleOnMissed":false})", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(User::fromJson(Json::parse(c.json)).reschedulesOnMissed(), c.reschedules);
    }
}

TEST(UserSchedule, DayWritesOnlyWhatIsSetAndNeedsItsDate)
{
    EXPECT_EQ(roundTrip<UserScheduleDay>(R"({"plannedForDate":12.9})"), R"({"plannedForDate":12})");
    movara::test_support::expectReadFails<UserScheduleDay>({R"({"done":true,"plannedForDate":null})", "plannedForDate"});
}

class UserCreate : public ::testing::Test {
protected:
    test::FakeModelServices services;
};

TEST_F(UserCreate, SignUpMakesAClientOnThisPlatform)
{
    User user = User::create("a@b.c", std::nullopt, true, "u1", "Ann");
    EXPECT_EQ(user.uid, "u1");
    EXPECT_EQ(user.isCoach, false);
    EXPECT_EQ(user.isClient, true);
    EXPECT_EQ(user.userImageUrl, modelServices().defaultAvatarUrl);
    EXPECT_FALSE(user.needsExerciseStatusMigration());
    // isCoach is the service's to write, and the sign-up write leaves it out.
    EXPECT_EQ(user.toJson().dump(),
              R"({"email":"a@b.c","username":"Ann","userImageUrl":")" + modelServices().defaultAvatarUrl
                  + R"(","signupDate":1704067200000,"updateDate":1704067200000,"favoriteRoutineIds":[],)"
                    R"("programIds":[],"isClient":true,"updateReason":"Signup","optingEmailUpdates":true,)"
                    R"("agreedToTerms":true,"hasMigratedExerciseStatusGroup":true,"hasMigratedPersonalRecords":true,)"
                    R"("platforms":["macos"],"lastFinishedWorkout":0,"weekStreak":0})");

    const User coach = User::create("c@d.e", true, false, "u2", "Cole", "https://img/c.png");
    EXPECT_EQ(coach.isCoach, true);
    EXPECT_EQ(coach.isClient, false);
    EXPECT_EQ(coach.userImageUrl, "https://img/c.png");
}

TEST_F(UserCreate, TermsFollowTheDeviceOnlyWhenTheEditionRequiresThem)
{
    const struct {
        bool required, agreedOnDevice, expected;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "required " << c.required << ", agreed " << c.agreedOnDevice);
        services.requireTerms = c.required;
        services.agreedTerms = c.agreedOnDevice;
        EXPECT_EQ(User::create("e", false, false, "u", "n").agreedToTerms, c.expected);
    }
}

TEST_F(UserCreate, SkeletonIsAMarkedPlaceholder)
{
    const User s = User::skeleton();
    EXPECT_TRUE(s.isSkeleton);
    EXPECT_EQ(s.uid, "Loading...");
    EXPECT_EQ(s.organizationId, "Loading...");
    EXPECT_EQ(s.platforms, std::vector<std::string>{"Loading..."});
    EXPECT_EQ(s.agreedToTerms, false);
    EXPECT_EQ(s.hasMigratedExerciseStatusGroup, true);
    EXPECT_FALSE(User::fromJson(s.toJson()).isSkeleton);
}
