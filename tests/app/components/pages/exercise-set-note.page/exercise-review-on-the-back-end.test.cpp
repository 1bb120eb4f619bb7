// The set review over the embedded back end's documents, joined to the state as the App joins them: the
// entry read by address, its changes as they arrive, the athlete's seen mark on a closed review and the
// writes into an entry that the back end refuses to anyone but its owner and the organisation's coach.
#include "components/pages/exercise-set-note.page/exercise-review.state.h"

#include "api/firestore/content.h"

#include "app/api/firestore/document-routines-fixture.h"

#include <memory>

namespace movara::review_on_the_back_end {
namespace {

using test_support::drainEvents;
using test_support::waitUntil;

constexpr int64_t kNow = 1'760'000'000'000;
const std::string kEntry = "Users/alice/ExerciseEntries/e1";

/// alice's squat entry "e1": three sets, the middle one submitted and closed by her coach dave.
Json entryDocument()
{
    return {{"type", "BASE_EXERCISE"},
            {"id", "squat"},
            {"entryId", "e1"},
            {"name", "Squat"},
            {"createdBy", "alice"},
            {"organizationId", "org1"},
            {"sets",
             {{{"id", "s1"}, {"reps", 5}},
              {{"id", "s2"}, {"reps", 6}, {"isSubmitted", true}, {"submissionClosed", true}},
              {{"id", "s3"}, {"reps", 7}, {"note", "felt easy"}}}}};
}

class ExerciseReviewOnTheBackEnd : public test_support::DocumentRoutinesTest {
protected:
    std::string caller = "alice";
    /// Runs between the state's read of the entry and its seen mark, as another device's write would.
    std::function<void()> beforeSeenMark;

    void SetUp() override
    {
        DocumentRoutinesTest::SetUp();
        serverSet(kEntry, entryDocument(), false);
    }

    void signIn(const std::string &uid)
    {
        caller = uid;
        as(uid);
    }

    ExerciseReviewState::Services services()
    {
        ExerciseReviewState::Services s;
        s.signedInUid = [this] { return std::optional<std::string>(caller); };
        s.fetchExerciseEntry = &firestore::fetchExerciseEntry;
        s.listenDocument = &firestore::listenDocumentData;
        s.markSetFeedbackSeen = [this](const std::string &owner, const std::string &entry, const std::string &set, int64_t at) {
            if (beforeSeenMark)
                beforeSeenMark();
            return firestore::markExerciseEntrySetFeedbackSeen(owner, entry, set, at);
        };
        s.nowMs = [] { return kNow; };
        return s;
    }

    /// The review opened by address, once it has loaded and the entry's first delivery has arrived.
    std::unique_ptr<ExerciseReviewState> openByAddress(std::optional<std::string> uid, std::string setId)
    {
        auto state = std::make_unique<ExerciseReviewState>(
            services(), ExerciseReviewState::Inputs{.entryId = "e1", .setId = std::move(setId), .uid = std::move(uid)});
        EXPECT_TRUE(waitUntil([&state] { return !state->isLoading(); }));
        drainEvents();
        return state;
    }

    Json storedSet(size_t index) { return stored(kEntry)["sets"][index]; }
};

TEST_F(ExerciseReviewOnTheBackEnd, OpenedByAddressReadsTheOwnersEntryWhereTheCallerMayReadIt)
{
    Json carols = entryDocument();
    carols["createdBy"] = "carol";
    carols["sets"] = {{{"id", "c1"}}};
    serverSet("Users/carol/ExerciseEntries/e1", carols, false);
    const struct Case {
        const char *tag;
        const char *caller;
        std::optional<std::string> uid;
        const char *setId;
        const char *shown; // "" when nothing is found
    } cases[] = {
        {"the coach names the owner", "dave", "alice", "s3", "s3"},
        {"the signed-in athlete stands in for the owner", "alice", std::nullopt, "s3", "s3"},
        {"a set id not in the entry gives its first set", "alice", std::nullopt, "gone", "s1"},
        {"another member is refused the read", "bob", "alice", "s2", ""},
        {"another organisation's coach too", "owen", "alice", "s2", ""},
        {"the signed-in user's own entry of that id", "carol", std::nullopt, "c1", "c1"},
    };
    for (const Case &c : cases) {
        signIn(c.caller);
        const auto state = openByAddress(c.uid, c.setId);
        EXPECT_FALSE(state->isLoading()) << c.tag;
        EXPECT_EQ(state->exerciseSet() ? state->exerciseSet()->id : std::string(), c.shown) << c.tag;
        if (state->exercise())
            EXPECT_EQ(state->exercise()->createdBy, c.uid.value_or(c.caller)) << c.tag;
    }
}

TEST_F(ExerciseReviewOnTheBackEnd, TheAthletesFirstLookAtAClosedReviewMarksThatSetAloneAndACoachsNone)
{
    signIn("dave");
    {
        const auto coach = openByAddress("alice", "s2");
        ASSERT_TRUE(coach->exerciseSet());
        EXPECT_FALSE(coach->exerciseSet()->feedbackSeenAt);
        EXPECT_EQ(stored(kEntry), entryDocument()) << "the coach's look writes nothing";
    }

    // Between the athlete's read and the mark, her coach notes something on another set.
    signIn("alice");
    beforeSeenMark = [this] {
        Json sets = entryDocument()["sets"];
        sets[2]["note"] = "coach: go deeper";
        serverSet(kEntry, {{"sets", sets}});
    };
    const auto athlete = openByAddress(std::nullopt, "s2");
    ASSERT_TRUE(waitUntil([this] { return storedSet(1).contains("feedbackSeenAt"); }));
    EXPECT_EQ(athlete->exerciseSet()->feedbackSeenAt, kNow);
    EXPECT_EQ(storedSet(1)["feedbackSeenAt"], kNow);
    Json expected = entryDocument();
    expected["sets"][1]["feedbackSeenAt"] = kNow;
    expected["sets"][2]["note"] = "coach: go deeper";
    EXPECT_EQ(stored(kEntry), expected) << "only that set's mark is written; the change made meanwhile stays";

    // The entry update that the mark caused reaches the open review without a second mark.
    beforeSeenMark = [] { ADD_FAILURE() << "a second seen mark"; };
    serverSet(kEntry, {{"name", "Back Squat"}});
    drainEvents();
    EXPECT_EQ(athlete->exerciseSet()->feedbackSeenAt, kNow);
}

TEST_F(ExerciseReviewOnTheBackEnd, TheEntryIsWrittenOnlyByItsOwnerAndTheOrganisationsCoach)
{
    const BaseExerciseWorkout overwritten = BaseExerciseWorkout::fromJson(
        {{"type", "BASE_EXERCISE"}, {"id", "squat"}, {"entryId", "e1"}, {"name", "Squat"}, {"sets", Json::array()}});
    const struct Case {
        const char *caller;
        const char *code;
    } cases[] = {{"bob", "permission-denied"}, {"owen", "permission-denied"}, {"carol", "permission-denied"}};
    for (const Case &c : cases) {
        signIn(c.caller);
        EXPECT_EQ(codeOf(firestore::markExerciseEntrySetFeedbackSeen("alice", "e1", "s2", 1)), c.code) << c.caller;
        EXPECT_EQ(codeOf(firestore::pushExerciseEntry("alice", overwritten)), c.code) << c.caller;
    }
    EXPECT_EQ(stored(kEntry), entryDocument()) << "no refused write changed the entry";

    signIn("dave");
    EXPECT_EQ(codeOf(firestore::markExerciseEntrySetFeedbackSeen("alice", "e1", "s1", 2)), "");
    EXPECT_EQ(storedSet(0)["feedbackSeenAt"], 2);
    signIn("alice");
    EXPECT_EQ(codeOf(firestore::markExerciseEntrySetFeedbackSeen("alice", "missing", "s1", 3)), "not-found");
}

TEST_F(ExerciseReviewOnTheBackEnd, ChangesOfTheEntryReachTheOpenReviewAndAiResultsOnceATaskIsKnown)
{
    signIn("dave");
    const auto state = openByAddress("alice", "s2");
    ASSERT_TRUE(state->exerciseSet());

    Json sets = entryDocument()["sets"];
    sets[1].update({{"submissionClosed", false}, {"analysisResult", "Knees cave in"},
                    {"poseEstimation", {{"repCount", 6}, {"snapshots", Json::array()}}}});
    serverSet(kEntry, {{"sets", sets}});
    ASSERT_TRUE(waitUntil([&state] { return state->exerciseSet()->submissionClosed == false; }));
    ASSERT_TRUE(state->poseEstimation());
    EXPECT_EQ((*state->poseEstimation())["repCount"], 6);
    EXPECT_FALSE(state->exerciseSet()->analysisResult) << "no review call and no task document";

    serverSet("AiAssistantTasks/e1#s2", {{"status", "success"}, {"type", "review"}, {"createdBy", "alice"},
                                         {"organizationId", "org1"}}, false);
    ASSERT_TRUE(waitUntil([&state] { return state->task().has_value(); }));
    sets[1]["analysisResult"] = "Knees still cave in";
    serverSet(kEntry, {{"sets", sets}});
    ASSERT_TRUE(waitUntil([&state] { return state->exerciseSet()->analysisResult == "Knees still cave in"; }));

    Json withoutTheSet = entryDocument();
    withoutTheSet["sets"].erase(1);
    serverSet(kEntry, withoutTheSet, false);
    drainEvents();
    EXPECT_EQ(state->exerciseSet()->analysisResult, "Knees still cave in") << "a delivery without the set changes nothing";
    EXPECT_EQ(state->exerciseSet()->submissionClosed, false);
}

} // namespace
} // namespace movara::review_on_the_back_end
