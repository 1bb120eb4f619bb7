#include "routine-access-fixture.h"

#include "api/dataconnect/exercises-db-dataconnect.h"
#include "generated/dataconnect/get_exercise_template.h"
#include "generated/dataconnect/upsert_exercise_template.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/emom-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/time-challenge-exercise-routine.model.h"

using namespace movara;
using namespace movara::dataconnect;
using movara::test_support::failureOf;
using movara::test_support::settled;

namespace {

/// The template file of the access layer over the channel to the host's relational service; alice (signed
/// in, org1 selected) saves and reads her organisation's templates.
class ExerciseTemplateEndToEnd : public movara::test_support::RoutineAccessEndToEnd {
protected:
    /// A row as an older client left it: columns only, no data.
    void upsertColumnsOnly(const std::string &id, const std::string &name, const std::string &type)
    {
        settled(connector.upsertExerciseTemplate(id, name, type, "org1").sets(4).presetId("preset-" + id).thumbnailUrl("thumb.jpg")
                    .execute());
    }

    const Json &lastSent(const std::string &operation) const
    {
        for (auto it = transport.sent.rbegin(); it != transport.sent.rend(); ++it)
            if (it->operation == operation)
                return it->variables;
        throw std::logic_error("not sent: " + operation);
    }

    static std::vector<std::string> namesOf(const ExerciseRoutineList &templates)
    {
        std::vector<std::string> names;
        for (const auto &t : templates)
            names.push_back(t->name);
        return names;
    }
};

TEST_F(ExerciseTemplateEndToEnd, ARowWithoutDataIsBuiltFromItsColumnsOnlyForAPlainExercise)
{
    upsertColumnsOnly("t-base", "Row", "BASE_EXERCISE");
    upsertColumnsOnly("t-group", "Pair", "SUPERSET_EXERCISE");

    const auto templates = settled(fetchExerciseTemplatesDataConnect());
    ASSERT_TRUE(templates);
    ASSERT_EQ(namesOf(*templates), std::vector<std::string>{"Row"}) << "a group cannot be built from columns";
    const auto *plain = (*templates)[0].as<BaseExerciseRoutine>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->id, "t-base");
    EXPECT_EQ(plain->sets, 4);
    EXPECT_EQ(plain->presetId, std::optional<std::string>("preset-t-base"));
    EXPECT_EQ(plain->thumbnailUrl, std::optional<std::string>("thumb.jpg"));
    EXPECT_EQ(plain->organizationId, std::optional<std::string>("org1"));
    EXPECT_GT(plain->createdAt.value_or(0), 1'600'000'000'000) << "creation time in epoch milliseconds";

    EXPECT_FALSE(settled(fetchExerciseTemplateDataConnect("t-group")));
    EXPECT_TRUE(settled(fetchExerciseTemplateDataConnect("t-base")));
}

TEST_F(ExerciseTemplateEndToEnd, AnEmomAndATimeChallengeReadBackAsTheirOwnKind)
{
    EmomExerciseRoutine emom;
    emom.id = "t-emom";
    emom.name = "Burpees";
    emom.sets = 10;
    settled(pushExerciseTemplateDataConnect(emom));
    TimeChallengeExerciseRoutine challenge;
    challenge.id = "t-time";
    challenge.name = "Plank";
    challenge.challengeTime = 60;
    settled(pushExerciseTemplateDataConnect(challenge));

    const Json &sent = lastSent("UpsertExerciseTemplate");
    EXPECT_EQ(sent["type"], "BASE_EXERCISE") << "the type column keeps its three values for filtering";
    EXPECT_EQ(sent["data"]["type"], "TIME_CHALLENGE_TYPE");

    const auto readEmom = settled(fetchExerciseTemplateDataConnect("t-emom"));
    ASSERT_TRUE(readEmom);
    EXPECT_TRUE(readEmom->as<EmomExerciseRoutine>()) << "kind lost";
    EXPECT_EQ((*readEmom)->sets, 10);
    const auto readChallenge = settled(fetchExerciseTemplateDataConnect("t-time"));
    ASSERT_TRUE(readChallenge);
    ASSERT_TRUE(readChallenge->as<TimeChallengeExerciseRoutine>());
    EXPECT_EQ(readChallenge->as<TimeChallengeExerciseRoutine>()->challengeTime, 60);

    // A row written before the data kept its kind still reads, as a plain exercise.
    settled(connector.upsertExerciseTemplate("t-old", "Old EMOM", "BASE_EXERCISE", "org1")
                .data(Json{{"id", "t-old"}, {"name", "Old EMOM"}, {"sets", 5}})
                .execute());
    const auto old = settled(fetchExerciseTemplateDataConnect("t-old"));
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->as<BaseExerciseRoutine>());
    EXPECT_FALSE(old->as<EmomExerciseRoutine>());
    EXPECT_EQ((*old)->sets, 5);
}

TEST_F(ExerciseTemplateEndToEnd, ASupersetIsSavedWithoutPresetOrMediaAndAnotherOrganisationKeepsItsOwn)
{
    SupersetExerciseRoutine superset;
    superset.id = "t-super";
    superset.name = "Arms";
    superset.organizationId.reset();
    BaseExerciseRoutine curl;
    curl.id = "m1";
    curl.name = "Curl";
    curl.presetId = "p-curl";
    superset.exercises.push_back(curl);
    settled(pushExerciseTemplateDataConnect(superset));
    const Json &sent = lastSent("UpsertExerciseTemplate");
    for (const char *column : {"presetId", "thumbnailUrl", "previewUrl", "previewType"})
        EXPECT_TRUE(sent.at(column).is_null()) << column;
    EXPECT_EQ(sent["type"], "SUPERSET_EXERCISE");
    EXPECT_EQ(sent["organizationId"], "org1") << "no organisation of its own: the selected one";
    EXPECT_EQ(sent["createdBy"], "alice");
    const auto read = settled(fetchExerciseTemplateDataConnect("t-super"));
    ASSERT_TRUE(read && read->as<SupersetExerciseRoutine>());
    EXPECT_EQ(read->as<SupersetExerciseRoutine>()->exercises.size(), 1u);

    BaseExerciseRoutine foreign;
    foreign.id = "t-foreign";
    foreign.name = "Theirs";
    foreign.organizationId = "org2";
    EXPECT_FALSE(std::string(failureOf<std::exception>(pushExerciseTemplateDataConnect(foreign)).what()).empty())
        << "the back end refuses a write into an organisation alice is not in";
    EXPECT_EQ(lastSent("UpsertExerciseTemplate")["organizationId"], "org2") << "its own organisation, not the selected one";
}

TEST_F(ExerciseTemplateEndToEnd, WithoutOrganisationTheListAsksNothingWhileAGetStillReads)
{
    BaseExerciseRoutine row;
    row.id = "t1";
    row.name = "Row";
    settled(pushExerciseTemplateDataConnect(row));
    services.organization.reset();
    transport.sent.clear();

    const auto none = settled(fetchExerciseTemplatesDataConnect());
    ASSERT_TRUE(none) << "an empty list, not an absent one";
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(settled(fetchExerciseTemplatesPaginatedDataConnect(20, 0, true, "name")).items.empty());
    EXPECT_TRUE(transport.sent.empty());
    const auto read = settled(fetchExerciseTemplateDataConnect("t1"));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->name, "Row");
}

TEST_F(ExerciseTemplateEndToEnd, AFailedSearchAnswersFromTheWholeListByNameOnly)
{
    for (const auto &[id, name, title] : {std::tuple{"t1", "Row", "Back day"}, std::tuple{"t2", "Curl", "row variant"},
                                          std::tuple{"t3", "Upright ROW", ""}}) {
        BaseExerciseRoutine exercise;
        exercise.id = id;
        exercise.name = name;
        if (*title)
            exercise.internalTemplateTitle = title;
        settled(pushExerciseTemplateDataConnect(exercise));
    }
    const auto paged = settled(searchExerciseTemplatesPaginatedDataConnect("row", 10, 0, true, "name"));
    EXPECT_EQ(paged.totalCount, 3) << "the service's search also looks at the internal title";

    transport.failing = {"SearchExerciseTemplatesPaginated"};
    const auto fallback = settled(searchExerciseTemplatesPaginatedDataConnect("row", 10, 0, true, "name"));
    EXPECT_EQ(namesOf(fallback.items), (std::vector<std::string>{"Row", "Upright ROW"}));
    EXPECT_EQ(fallback.totalCount, 2);
    EXPECT_FALSE(fallback.hasMore);

    transport.failing = {"CountExerciseTemplates"};
    const auto page = settled(fetchExerciseTemplatesPaginatedDataConnect(2, 0, false, "name"));
    EXPECT_EQ(namesOf(page.items), (std::vector<std::string>{"Upright ROW", "Row"}));
    EXPECT_EQ(page.totalCount, 3);
    EXPECT_TRUE(page.hasMore);
}

} // namespace
