#include "models/content/routine-workout/routine.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/services/exercise-status-source.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

Routine routine(const std::string &extra)
{
    return Routine::fromJson(Json::parse(R"({"id": "r", "name": "Push day")" + extra + "}"));
}

} // namespace

TEST(Routine, RoundTripsEveryKey)
{
    test::FakeModelServices services;
    services.language = "en";
    const Json stored = Json::parse(R"({"exerciseStatusGroupId":"g","calculatedDuration":600,"programId":"p",
        "phaseId":"ph","programVersion":2.0,"programName":"P","thumbnailUrl":"t","thumbnailType":"youtube","mediaUrl":"m",
        "mediaType":"video","originalCreatorUid":"o","originalId":"oi","creatorUsername":"c","dynamicVolume":true,
        "nameAbbreviation":"PD","isGeneratedRoutine":false,"disableRepInput":false,"locale":"en","editedAt":5,
        "userEdited":true,"rounds":3,"useExerciseWeights":false,"isStandaloneWorkoutGenerator":false,"data":{"k":[1]},
        "isAdjustable":false,"isAiGenerated":false,"isOffDay":false,"id":"r","name":"Push day",
        "nameLocalized":{"en":"Push day"},"subtitle":"s","subtitleLocalized":{"de":"u"},"description":"d",
        "descriptionLocalized":{"fr":"x"},"descriptionMarkdown":"# d","descriptionMarkdownLocalized":{"de":"# x"},
        "createdAt":1704067200000,"minFeatureVersion":3,"availability":"public","creatorUid":"u1","assignedUserIds":["a"],
        "unlisted":false,"organizationId":"org","attachment":{"id":"f"},"exerciseCount":1,"routineOrigin":"OnDemand",
        "workoutVideo":{"videoId":"v"},"chapters":[{"id":"c"}],"overlays":[{"type":"trainer"}],"difficulty":2,
        "equipmentDetails":[{"name":"Mat"}],"courseType":{"id":"y"},"relatedRoutineIds":["r2"],"coachInfo":{"name":"Ana"},
        "workoutType":"FOLLOW_ALONG","exercises":[{"id":"e","name":"Push-up","type":"BASE_EXERCISE","behavior":{"goal":10}}]})");
    EXPECT_EQ(Routine::fromJson(stored).toJson().dump(), stored.dump());

    const Json minimal = routine("").toJson();
    EXPECT_EQ(minimal.dump(), R"({"id":"r","name":"Push day","unlisted":null,"routineOrigin":"manual","workoutType":"SETS_AND_REPS","exercises":null})");
}

TEST(Routine, ReadErrorsAndConversions)
{
    for (const char *extra : {R"(, "routineOrigin": "onDemand")", R"(, "exercises": {})", R"(, "editedAt": "2024-01-01")",
                              R"(, "chapters": [1])", R"(, "exercises": [{"id": "e"}])", R"(, "data": [])"}) {
        SCOPED_TRACE(extra);
        EXPECT_THROW(routine(extra), JsonTypeError);
    }
    EXPECT_THROW(Routine::fromJson(Json::parse(R"({"id": "r"})")), JsonTypeError);
    EXPECT_EQ(routine(R"(, "workoutType": "YOGA")").workoutType, WorkoutType::SETS_AND_REPS);
    EXPECT_EQ(routine(R"(, "createdAt": "2024-01-01T00:00:00Z")").createdAt, 1704067200000);
    EXPECT_EQ(routine(R"(, "assignedUserIds": ["a", "b", "a"])").assignedUserIds, (std::vector<std::string>{"a", "b"}));
}

TEST(Routine, OriginIsDerivedWhenNotStored)
{
    test::FakeModelServices services;
    services.user = "me";
    struct Case {
        const char *extra;
        std::optional<RoutineOrigin> origin;
    };
    const Case cases[] = {
        {R"(, "isGeneratedRoutine": true, "availability": "private")", RoutineOrigin::generated},
        {R"(, "isStandaloneWorkoutGenerator": true)", RoutineOrigin::generated},
        {R"(, "availability": "private", "creatorUid": "other")", RoutineOrigin::manual},
        {R"(, "availability": "public", "creatorUid": "other")", RoutineOrigin::onDemand},
        {R"(, "availability": "public", "creatorUid": "me")", RoutineOrigin::manual},
        {R"(, "creatorUid": "other")", std::nullopt},
        {R"(, "availability": "public", "creatorUid": "other", "routineOrigin": "generated")", RoutineOrigin::generated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        EXPECT_EQ(routine(c.extra).routineOrigin, c.origin);
    }
    services.user.reset();
    EXPECT_EQ(routine("").routineOrigin, RoutineOrigin::manual); // two absent creators count as equal
}

TEST(Routine, ReadingKeepsTheTranslationOfTheCurrentLanguage)
{
    test::FakeModelServices services;
    services.language = "de";
    auto r = routine(R"(, "nameLocalized": {"en": "Push", "de": "Drücken"})");
    EXPECT_EQ(r.localizedName(), "Drücken");
    EXPECT_EQ(r.toJson()["nameLocalized"]["de"], "Drücken");
    EXPECT_EQ(r.toJson()["name"], "Drücken");

    r.setName("Schieben");
    EXPECT_EQ(r.name, "Schieben");
    EXPECT_EQ(r.nameLocalized->get("de"), "Schieben");
    services.language = "fr";
    r.setName("Pousser");
    EXPECT_FALSE(r.nameLocalized->contains("fr"));
    EXPECT_EQ(r.localizedName(), "Pousser");
}

TEST(Routine, ExercisesAreCopiedAndCachedForHalfASecond)
{
    test::FakeModelServices services;
    auto r = routine(R"(, "exercises": [{"id": "e", "name": "Push-up"}])");
    testing::internal::CaptureStdout();
    r.exercises()[0]->name = "Changed in the copy";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // a copy is made without a word on standard output
    services.now += 100;
    EXPECT_EQ(r.exercises()[0]->name, "Changed in the copy"); // the same copy within 500 ms
    services.now += 500;
    auto &second = r.exercises();
    EXPECT_EQ(second[0]->name, "Push-up"); // a new copy afterwards
    second.emplace_back(BaseExerciseRoutine());
    EXPECT_EQ(r.toJson()["exercises"].size(), 1u); // changes to the copy do not reach the routine
    r.storedExercises->emplace_back(BaseExerciseRoutine());
    EXPECT_EQ(r.toJson()["exercises"].size(), 2u);

    auto adjustable = routine(R"(, "isAdjustable": true, "exercises": [])");
    EXPECT_EQ(&adjustable.exercises(), &*adjustable.storedExercises);

    auto notLoaded = routine("");
    EXPECT_TRUE(notLoaded.exercises().empty());
    notLoaded.replaceExercise(0, BaseExerciseRoutine());
    EXPECT_FALSE(notLoaded.storedExercises);
}

TEST(Routine, DurationsCountOnlyExercisesThatRun)
{
    test::FakeModelServices services;
    auto r = routine(R"(, "exercises": [
        {"id": "a", "name": "A", "sets": 1, "behavior": {}},
        {"id": "locked", "name": "L", "sets": 1, "prerequisiteFulfilled": false},
        {"id": "replaced", "name": "R", "sets": 1, "isReplaced": true},
        {"id": "optional", "name": "O", "sets": 1, "isOptional": true},
        {"id": "included", "name": "I", "sets": 1, "isOptional": true, "isIncluded": true},
        {"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "sets": 2, "exercises": [{"id": "m", "name": "M"}]},
        {"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "G", "selectedExercise": 1,
         "exercises": [{"id": "x", "name": "X", "sets": 9}, {"id": "y", "name": "Y", "sets": 1}]}])");
    EXPECT_EQ(r.totalDuration(), 45 + 45 + 90 + 45);
    EXPECT_EQ(r.calculatedDuration, 225);
    EXPECT_EQ(r.durationString(), "4 min.");
    std::vector<std::string> ids;
    for (auto *e : r.getCurrentBaseExercises())
        ids.push_back(e->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "locked", "replaced", "optional", "included", "m", "y"}));
    EXPECT_EQ(r.exercisesIncludedInWorkout().size(), 5u);

    struct Case {
        const char *extra;
        std::optional<std::string> text;
    };
    for (const Case &c : {Case{R"(, "workoutType": "FOLLOW_ALONG", "workoutVideo": {"durationInSec": 754})", "13 min."},
                          Case{R"(, "workoutType": "FOLLOW_ALONG", "workoutVideo": {"durationInSec": 90})", "2 min."},
                          Case{R"(, "workoutType": "FOLLOW_ALONG", "workoutVideo": {"durationInSec": 89})", "1 min."},
                          Case{R"(, "exercises": [{"id": "a", "name": "A", "sets": 2, "behavior": {}}])", "2 min."},
                          Case{R"(, "calculatedDuration": 90)", "2 min."}, Case{R"(, "calculatedDuration": 89)", "1 min."},
                          Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.extra);
        EXPECT_EQ(routine(c.extra).durationString(), c.text);
    }
}

TEST(Routine, ADurationCountsTheRestsTheBehaviourHolds)
{
    // Sixteen sets resting two to two and a half minutes: far more than the twelve minutes the sets alone take.
    auto r = routine(R"(, "exercises": [
        {"id": "a", "name": "A", "sets": 8, "behavior": {"rest": 120}},
        {"id": "b", "name": "B", "sets": 8, "behavior": {"setSpecifics": [{"rest": 150}, {"rest": 150}]}}])");
    EXPECT_EQ(r.totalDuration(), 8 * (45 + 120) + 8 * (45 + 150));
    EXPECT_EQ(r.durationString(), "48 min.");
}

TEST(Routine, MusclesEquipmentAndThumbnail)
{
    auto r = routine(R"(, "exercises": [
        {"id": "w", "name": "W", "isWarmup": true, "thumbnailUrl": "warm", "muscleGroups": ["chest", "triceps"]},
        {"id": "a", "name": "A", "thumbnailUrl": "main", "muscleGroups": ["triceps", "shoulders"], "equipment": ["bar"]}])");
    EXPECT_EQ(r.getAllPrimaryMuscleGroups(), (std::vector<std::string>{"chest", "triceps", "shoulders"}));
    EXPECT_EQ(r.requiredEquipment(), std::vector<std::string>{"bar"});
    EXPECT_TRUE(r.getAllSecondaryMuscleGroups().empty());
    EXPECT_EQ(r.thumbnail(), "main");
    EXPECT_EQ(routine(R"(, "mediaUrl": "m", "exercises": [])").thumbnail(), "m");
    EXPECT_EQ(routine(R"(, "exercises": [{"id": "w", "name": "W", "isWarmup": true, "thumbnailUrl": "x"}])").thumbnail(),
              std::nullopt);
}

TEST(Routine, LookupChangesTheRoutinesOwnExercise)
{
    auto r = routine(R"(, "exercises": [{"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "exercises": [
        {"id": "m", "name": "M"}]}])");
    auto *found = r.getExerciseFirstWhere([](const ExerciseRoutine &e) { return e.id == "m"; });
    ASSERT_TRUE(found);
    found->name = "Changed";
    EXPECT_EQ(r.toJson()["exercises"][0]["exercises"][0]["name"], "Changed");
    r.replaceExercise(0, BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "n", "name": "New"})")));
    EXPECT_EQ(r.toJson()["exercises"][0]["id"], "n");
}

TEST(Routine, AccessMatrix)
{
    test::FakeModelServices services;
    struct Case {
        const char *name;
        const char *extra;
        std::optional<std::string> user;
        bool admin, coach;
        std::optional<std::string> organization;
        bool access;
    };
    const char *privateRoutine = R"(, "availability": "private", "creatorUid": "owner", "organizationId": "o1",
                                   "assignedUserIds": ["client"])";
    const Case cases[] = {
        {"loaded exercises", R"(, "availability": "private", "exercises": [])", std::nullopt, false, false, {}, true},
        {"generated", R"(, "availability": "generated")", std::nullopt, false, false, {}, true},
        {"public", R"(, "availability": "public")", std::nullopt, false, false, {}, true},
        {"no availability", "", "owner", false, false, {}, false},
        {"creator", privateRoutine, "owner", false, false, {}, true},
        {"assigned", privateRoutine, "client", false, false, {}, true},
        {"admin", privateRoutine, "admin", true, false, {}, true},
        {"coach of the organisation", privateRoutine, "coach", false, true, "o1", true},
        {"coach elsewhere", privateRoutine, "coach", false, true, "o2", false},
        {"stranger", privateRoutine, "stranger", false, false, {}, false},
        // Two absent ids never match: nobody signed in is not the creator of a routine without one, and a coach
        // outside any organisation is not in the organisation of a routine without one.
        {"nobody, no creator", R"(, "availability": "private")", std::nullopt, false, false, {}, false},
        {"coach without organisation", R"(, "availability": "private", "creatorUid": "owner")", "coach", false, true, {},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        services.user = c.user;
        services.admin = c.admin;
        services.coach = c.coach;
        services.organization = c.organization;
        EXPECT_EQ(routine(c.extra).hasAccess(), c.access);
    }
}

TEST(Routine, PlaceholderAndBlankRoutines)
{
    test::FakeModelServices services;
    services.user = "me";
    services.organization = "o1";
    const auto skeleton = Routine::skeleton();
    EXPECT_TRUE(skeleton.isSkeleton);
    EXPECT_EQ(skeleton.id, "skeleton");
    EXPECT_EQ(skeleton.storedExercises->size(), 3u);
    EXPECT_EQ((*skeleton.storedExercises)[2]->name, "Skeleton Exercise Name");
    EXPECT_EQ(skeleton.localizedName(), "Skeleton Routine Name");

    const auto blank = Routine::empty();
    EXPECT_EQ(blank.id.size(), 36u);
    EXPECT_EQ(blank.routineOrigin, RoutineOrigin::manual);
    EXPECT_EQ(blank.availability, "private");
    EXPECT_EQ(blank.creatorUid, "me");
    EXPECT_EQ(blank.organizationId, "o1");
    EXPECT_TRUE(blank.storedExercises->empty());
}

namespace {

/// Holds every lookup until the test answers it, as the status holder answers later on the loop.
class HeldStatusSource : public IExerciseStatusSource {
public:
    struct Lookup {
        std::string exerciseId, uid;
        Reply reply;
    };
    mutable std::vector<Lookup> lookups;

    void getExerciseStatusForExercise(const BaseExerciseRoutine &exercise, const std::string &uid, Reply reply) const override
    {
        lookups.push_back({exercise.id, uid, std::move(reply)});
    }
};

struct StatusSourceScope {
    explicit StatusSourceScope(const IExerciseStatusSource &source) { modelServices().exerciseStatuses = &source; }
    ~StatusSourceScope() { modelServices().exerciseStatuses = nullptr; }
};

const char *kRoutineLevels = R"("progressions": [{"id": "easy", "name": "Easy"}, {"id": "hard", "name": "Hard"}])";

ExerciseStatus statusSelecting(const char *progressionId)
{
    return ExerciseStatus("slot", std::string(progressionId));
}

std::optional<std::string> selectedOf(Routine &r, const std::string &id)
{
    auto *e = dynamic_cast<BaseExerciseRoutine *>(r.getExerciseFirstWhere([&](const ExerciseRoutine &x) { return x.id == id; }));
    return e ? e->selectedProgressionId : std::nullopt;
}

} // namespace

TEST(Routine, PresetStatusesReachEveryBaseExerciseAtEveryDepth)
{
    test::FakeModelServices services;
    services.user = "me";
    HeldStatusSource source;
    StatusSourceScope installed(source);
    auto r = routine(std::string(R"(, "exercises": [{"id": "a", "name": "A", )") + kRoutineLevels
                     + R"(}, {"type": "SUPERSET_EXERCISE", "id": "s", "name": "S", "exercises": [{"id": "b", "name": "B", )"
                     + kRoutineLevels + R"(}, {"type": "ALTERNATIVES_EXERCISE", "id": "g", "name": "G", "exercises": [{"id": "c", )"
                     + R"("name": "C", "progressionScheme": "sequential", )" + kRoutineLevels + "}]}]}]");
    bool done = false;
    r.applyPresetStatuses(std::nullopt, [&] { done = true; });

    ASSERT_EQ(source.lookups.size(), 3u);
    EXPECT_EQ(source.lookups[1].exerciseId, "b");
    EXPECT_EQ(source.lookups[2].exerciseId, "c");
    EXPECT_EQ(source.lookups[0].uid, "me");
    source.lookups[0].reply(statusSelecting("hard"), nullptr);
    source.lookups[1].reply(std::nullopt, nullptr);
    EXPECT_FALSE(done);
    EXPECT_TRUE(services.infos.empty());
    // A sequential exercise whose status names no level starts at its first one.
    source.lookups[2].reply(ExerciseStatus("slot"), nullptr);
    EXPECT_TRUE(done);

    EXPECT_EQ(selectedOf(r, "a"), "hard");
    EXPECT_EQ(selectedOf(r, "b"), std::nullopt);
    EXPECT_EQ(selectedOf(r, "c"), "easy");
    EXPECT_EQ(services.infos, std::vector<std::string>{"Applied preset statuses to 2 exercises"});
    EXPECT_TRUE(services.severes.empty());
}

TEST(Routine, PresetStatusFailuresAreLoggedAndNeverPassedOn)
{
    test::FakeModelServices services;
    HeldStatusSource source;
    StatusSourceScope installed(source);
    auto r = routine(std::string(R"(, "exercises": [{"id": "a", "name": "A", )") + kRoutineLevels + "}]");

    int done = 0;
    // Nobody signed in and no uid given: no lookup is made.
    r.applyPresetStatuses(std::nullopt, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(source.lookups.empty());

    r.applyPresetStatuses("athlete", [&] { ++done; });
    ASSERT_EQ(source.lookups.size(), 1u);
    EXPECT_EQ(source.lookups[0].uid, "athlete");
    source.lookups[0].reply(std::nullopt, std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(services.severes, (std::vector<std::string>{"Error applying preset status to exercise a",
                                                          "Error applying preset status to exercise a"}));

    auto notLoaded = routine("");
    notLoaded.applyPresetStatuses("athlete", [&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(services.infos.back(), "Applied preset statuses to null exercises");
}

TEST(Routine, LateStatusAnswersReachOnlyALiveRoutinesCurrentExercises)
{
    test::FakeModelServices services;
    services.user = "me";
    HeldStatusSource source;
    StatusSourceScope installed(source);
    const std::string exercises = std::string(R"(, "exercises": [{"id": "a", "name": "A", )") + kRoutineLevels + "}]";

    auto replaced = routine(exercises);
    replaced.applyPresetStatuses(std::nullopt);
    replaced.storedExercises = routine(exercises).storedExercises;
    {
        auto gone = routine(exercises);
        gone.applyPresetStatuses(std::nullopt);
    }
    ASSERT_EQ(source.lookups.size(), 2u);
    source.lookups[0].reply(statusSelecting("hard"), nullptr);
    source.lookups[1].reply(statusSelecting("hard"), nullptr);
    // The replacing list has an exercise of the same id: that one, the routine's current own, gets the status.
    EXPECT_EQ(selectedOf(replaced, "a"), "hard");
}
