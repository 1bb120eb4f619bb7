#include "api/firestore/content.h"

#include "document-routines-fixture.h"

#include <QThread>

using namespace movara;
using namespace movara::firestore;
using namespace movara::test_support;

namespace {

class ContentDocuments : public DocumentRoutinesTest {
protected:
    static Routine routine(const std::string &id, Json extra = Json::object())
    {
        Json data = {{"id", id}, {"name", "Routine " + id}, {"creatorUid", "alice"}, {"organizationId", "org1"},
                     {"availability", "public"}};
        data.update(extra);
        return Routine::fromJson(data);
    }

    static std::vector<std::string> idsOf(const std::vector<Routine> &routines)
    {
        std::vector<std::string> ids;
        for (const auto &r : routines)
            ids.push_back(r.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static BaseExerciseWorkout entry(const std::string &id, int64_t finishedAt, Json extra = Json::object())
    {
        Json data = {{"id", "x-" + id}, {"name", "Squat"}, {"entryId", id}, {"workoutFinishedAt", finishedAt},
                     {"sets", {{{"id", "s1"}}, {{"id", "s2"}}, {{"id", "s1"}}}}};
        data.update(extra);
        return BaseExerciseWorkout::fromJson(data);
    }
};

TEST_F(ContentDocuments, RoutinesRoundTripWithoutTheirEmbeddingAndHideWhatMayNotBeRead)
{
    settled(pushRoutine(routine("r1")));
    serverSet("Routines/r1", {{"contentEmbedding", {0.1, 0.2}}});
    const auto read = settled(fetchRoutine("r1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, "r1");
    EXPECT_TRUE(output.wasPrinted("Fetched routine Routine r1 successfully!"));
    EXPECT_FALSE(settled(fetchRoutine("missing")));

    ExerciseRoutineList exercises;
    exercises.push_back(exerciseFromJson(Json{{"id", "e1"}, {"name", "Squat"}}));
    settled(pushRoutineExercises(exercises, "r1"));
    const auto list = settled(fetchRoutineExercises("r1"));
    ASSERT_TRUE(list && list->size() == 1);
    EXPECT_EQ((*list)[0]->id, "e1");
    serverSet("Routines/r1/Exercises/Exercises", {{"exercises", {{{"type", "SUPERSET_TYPE"}}}}}, false);
    EXPECT_TRUE(settled(fetchRoutineExercises("r1"))->empty());
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Error fetching routine exercises for routine r1"));

    serverSet("Routines/broken", {{"creatorUid", "alice"}, {"organizationId", "org1"}, {"availability", "public"}});
    const size_t logged = output.logged.size();
    EXPECT_FALSE(settled(fetchRoutine("broken")));
    EXPECT_FALSE(output.wasLogged(LogLevel::severe, "Error Fetching Routine broken"));
    EXPECT_EQ(output.logged.size(), logged + 1) << "only the info line of the read";

    as("carol");
    EXPECT_FALSE(settled(fetchRoutine("r1")));
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Error Fetching Routine r1"));
    EXPECT_TRUE(output.wasPrinted("???? "));
}

TEST_F(ContentDocuments, RoutineListsFollowTheOrganisationAvailabilityAndAssignment)
{
    settled(pushRoutine(routine("pub")));
    settled(pushRoutine(routine("mine", {{"availability", "private"}})));
    settled(pushRoutine(routine("given", {{"availability", "private"}, {"assignedUserIds", {"bob"}}})));
    settled(pushRoutine(routine("gen", {{"availability", "generated"}, {"userEdited", true}})));
    settled(pushRoutine(routine("gen-unlisted", {{"availability", "generated"}, {"userEdited", true}})));
    settled(unlistRoutine("gen-unlisted"));
    serverSet("Routines/bad", {{"creatorUid", "alice"}, {"organizationId", "org1"}, {"availability", "public"}});
    ExerciseRoutineList exercises;
    exercises.push_back(exerciseFromJson(Json{{"id", "e1"}, {"name", "Squat"}}));
    settled(pushRoutineExercises(exercises, "gen"));

    EXPECT_EQ(idsOf(settled(fetchRoutines())), std::vector<std::string>{"pub"});
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Error fetching routines")) << "the broken routine is left out";
    EXPECT_EQ(idsOf(settled(fetchRoutinesOrganization())).size(), 5u);
    EXPECT_EQ(idsOf(settled(fetchCreatedRoutines("alice"))), (std::vector<std::string>{"given", "mine"}));
    const auto updated = settled(fetchUserUpdatedRoutines("alice"));
    ASSERT_EQ(idsOf(updated), std::vector<std::string>{"gen"});
    ASSERT_TRUE(updated[0].storedExercises);
    EXPECT_EQ(updated[0].storedExercises->size(), 1u);

    as("bob");
    EXPECT_EQ(idsOf(settled(fetchAssignedRoutines("bob"))), std::vector<std::string>{"given"});

    organization.selected.reset();
    EXPECT_TRUE(settled(fetchCreatedRoutines("bob")).empty());
    EXPECT_TRUE(settled(fetchRoutinesOrganization()).empty());

    as("alice");
    settled(deleteRoutine("pub"));
    EXPECT_TRUE(stored("Routines/pub").is_null());
}

TEST_F(ContentDocuments, ProgramsLecturesCatalogueAndPrescriptionsRoundTripInTheOrganisation)
{
    settled(editProgram(Program::fromJson(Json{{"id", "p1"}, {"name", "Strength"}, {"creatorUid", "alice"}, {"organizationId", "org1"}})));
    EXPECT_EQ(settled(fetchProgram("p1"))->id, "p1");
    EXPECT_EQ(settled(fetchPrograms()).size(), 1u);

    Tutor lecture = Tutor::fromJson(Json{{"id", "l1"}, {"title", "How to"}, {"organizationId", "org1"}});
    lecture.createdBy = "alice";
    settled(pushLecture(lecture));
    EXPECT_EQ(settled(fetchLecture("l1"))->title, "How to");

    const auto exercise = exerciseFromJson(Json{{"id", "x1"}, {"name", "Squat"}, {"organizationId", "org1"}, {"createdBy", "alice"}});
    settled(pushExercise(*exercise));
    EXPECT_TRUE(output.wasPrinted("Exercise x1 pushed"));
    EXPECT_EQ(settled(fetchExercises()).size(), 1u);
    EXPECT_EQ((*settled(fetchExercise("x1")))->name, "Squat");

    ExerciseBehavior prescription = ExerciseBehavior::fromJson(Json{{"id", "b1"}, {"organizationId", "org1"}});
    prescription.createdBy = "alice";
    settled(pushPrescription(prescription));
    EXPECT_EQ(settled(fetchPrescriptions()).size(), 1u);
    EXPECT_TRUE(settled(fetchPrescription("b1")));
    serverSet("Abilities/a1", {{"id", "a1"}, {"name", "Pull-up"}, {"organizationId", "org1"}});
    EXPECT_EQ(settled(fetchAbilities())[0].id, "a1");

    as("owen");
    EXPECT_TRUE(settled(fetchPrograms()).empty()) << "another organisation's content is not listed";
    EXPECT_TRUE(settled(fetchExercises()).empty());
    EXPECT_FALSE(settled(fetchLecture("l1")));
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "Error fetching lecture l1"));

    as("alice");
    settled(deleteLecture("l1"));
    settled(deleteExercise(*exercise));
    settled(deletePrescription(prescription));
    EXPECT_TRUE(stored("Lectures/l1").is_null());
    EXPECT_TRUE(stored("ExercisePresets/x1").is_null());
    EXPECT_TRUE(stored("Prescriptions/b1").is_null());
}

TEST_F(ContentDocuments, TheOrganisationsProgramsAndTheShippedOnesAreReadApart)
{
    settled(editProgram(Program::fromJson(Json{{"id", "p1"}, {"name", "Strength"}, {"creatorUid", "alice"}, {"organizationId", "org1"},
                                               {"availability", "public"}})));
    serverSet("Programs/shipped", {{"id", "shipped"}, {"name", "Shipped"}, {"creatorUid", "movara-catalogue"}, {"availability", "public"}});
    const auto ids = [](const std::vector<Program> &programs) {
        std::vector<std::string> listed;
        for (const Program &program : programs)
            listed.push_back(program.id);
        return listed;
    };
    EXPECT_EQ(ids(settled(fetchPrograms())), std::vector<std::string>{"p1"}) << "the organisation's own";
    EXPECT_EQ(ids(settled(fetchSharedPrograms())), std::vector<std::string>{"shipped"}) << "no organisation's published one";
    as("owen");
    EXPECT_TRUE(settled(fetchPrograms()).empty()) << "another organisation's programs stay its own";
    EXPECT_EQ(ids(settled(fetchSharedPrograms())), std::vector<std::string>{"shipped"});
    as("carol");
    EXPECT_TRUE(settled(fetchPrograms()).empty()) << "no organisation, no programs of one";
    EXPECT_EQ(ids(settled(fetchSharedPrograms())), std::vector<std::string>{"shipped"}) << "a user of no organisation finds them too";
}

TEST_F(ContentDocuments, ExerciseEntriesAreOwnedPagedAndPatched)
{
    for (int i = 0; i < 27; ++i)
        settled(pushExerciseEntry("alice", entry("e" + std::to_string(i), 1000 + i, {{"hasRecordings", i != 5}})));
    settled(pushExerciseEntry("alice", entry("solo", 5000, {{"isStandaloneSubmission", true}, {"presetId", "squat"}})));

    const auto read = settled(fetchExerciseEntry("alice", "solo"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entryId, "solo");
    EXPECT_EQ(read->createdBy, "alice");
    EXPECT_EQ(settled(fetchStandaloneExerciseEntries("alice")).size(), 1u);
    EXPECT_EQ(settled(fetchExerciseEntriesForPresetId("alice", "squat")).size(), 1u);

    const auto first = settled(fetchExerciseEntriesWithVideo("alice", std::nullopt));
    ASSERT_EQ(first.entries.size(), 25u);
    EXPECT_EQ(first.entries[0].entryId, "e26");
    const auto second = settled(fetchExerciseEntriesWithVideo("alice", first.lastDocument));
    ASSERT_EQ(second.entries.size(), 1u) << "26 entries have recordings";
    const auto third = settled(fetchExerciseEntriesWithVideo("alice", second.lastDocument));
    EXPECT_TRUE(third.entries.empty());
    EXPECT_FALSE(third.lastDocument);

    const Json attachment = {{"fileUrl", "https://cdn/v.mp4"}};
    settled(patchExerciseEntrySetAttachment("alice", "solo", "s1", attachment, Json{{"reps", 3}}));
    const Json patched = stored("Users/alice/ExerciseEntries/solo");
    EXPECT_EQ(patched["hasRecordings"], true);
    EXPECT_EQ(patched["sets"][0]["attachment"], attachment);
    EXPECT_FALSE(patched["sets"][2].contains("attachment")) << "only the first set with the id";
    EXPECT_EQ(codeOf(patchExerciseEntrySetAttachment("alice", "solo", "s9", attachment, std::nullopt)),
              "exception: Set s9 not found in ExerciseEntry solo for upload reconciliation");
    EXPECT_EQ(codeOf(patchExerciseEntrySetAttachment("alice", "nope", "s1", attachment, std::nullopt)),
              "exception: ExerciseEntry nope not found for upload reconciliation");

    as("carol");
    EXPECT_EQ(codeOf(fetchExerciseEntry("alice", "solo")), "permission-denied");
    settled(pushExerciseEntry("carol", entry("c1", 1, {{"hasRecordings", true}})));
    const auto all = settled(fetchAllExerciseEntriesWithVideo(std::nullopt));
    ASSERT_EQ(all.entries.size(), 1u) << "only the entries the caller reaches";
    EXPECT_EQ(all.entries[0].createdBy, "carol");

    as("alice");
    settled(deleteExerciseEntry("alice", *read));
    EXPECT_TRUE(stored("Users/alice/ExerciseEntries/solo").is_null());
}

TEST_F(ContentDocuments, APresetsEntriesAreReadBySpansOfTheirFinishTimes)
{
    for (const int64_t finishedAt : {300, 100, 200, 400})
        settled(pushExerciseEntry("alice", entry("e" + std::to_string(finishedAt), finishedAt, {{"presetId", "squat"}})));
    settled(pushExerciseEntry("alice", entry("bench", 250, {{"presetId", "bench"}})));
    Json unfinished = entry("unfinished", 0, {{"presetId", "squat"}}).toJson();
    unfinished.erase("workoutFinishedAt");
    serverSet("Users/alice/ExerciseEntries/unfinished", unfinished, false);
    const auto read = [](std::optional<int64_t> after, std::optional<int64_t> until) {
        std::vector<std::string> ids;
        for (const auto &found : settled(fetchExerciseEntriesForPresetIdFinishedIn("alice", "squat", after, until)))
            ids.push_back(found.entryId.value_or(""));
        return ids;
    };
    EXPECT_EQ(read(200, std::nullopt), (std::vector<std::string>{"e300", "e400"})) << "after the start, oldest first";
    EXPECT_EQ(read(100, 300), (std::vector<std::string>{"e200", "e300"})) << "up to and with the end";
    EXPECT_EQ(read(std::nullopt, 200), (std::vector<std::string>{"e100", "e200"}));
    EXPECT_EQ(read(std::nullopt, std::nullopt).size(), 4u) << "the unfinished entry is in no span, the bench in none of squat";
}

TEST_F(ContentDocuments, CardioPlansAreKeptByContentAndFormsListened)
{
    CardioInterval warmUp;
    warmUp.endValue = 60;
    const std::vector<CardioInterval> intervals = {warmUp};
    settled(saveCardioIntervalHistory("alice", CardioType::rowing, intervals));
    QThread::msleep(2);
    settled(saveCardioIntervalHistory("alice", CardioType::indoorBike, intervals));
    QThread::msleep(2);
    settled(saveCardioIntervalHistory("alice", CardioType::rowing, intervals));
    const auto recent = settled(getRecentCardioIntervalHistory("alice"));
    ASSERT_EQ(recent.size(), 2u) << "the same plan is one document";
    EXPECT_EQ(recent[0].cardioType, CardioType::rowing) << "run again, it moves to the front";

    serverSet("Users/alice/AssessmentForms/f1", {{"title", "Intake"}});
    std::vector<std::vector<Json>> delivered;
    auto listener = listenAssignedAssessmentForms("alice", [&](const std::vector<Json> &forms) { delivered.push_back(forms); });
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 1; }));
    EXPECT_EQ(delivered[0], std::vector<Json>{(Json{{"title", "Intake"}})});
}

} // namespace
