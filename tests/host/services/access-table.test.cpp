// Every collection and every server function of the embedded back end, tried over the channels as the App
// calls them by four people who must not reach a client's data: somebody of no organisation, a fellow client of
// the same organisation, and a coach and a client of another one. Each uses the ids of the client's documents.
// A collection or a function the back end has and this table has no row for fails the table, so that nothing
// new goes out without its rule being written down here.
#include "backend-services-fixture.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/documents/access-rules.h"
#include "host/services/backend/backend-host.h"
#include "sdk/document-database.h"
#include "sdk/functions-client.h"

#include <map>
#include <set>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

/// The four who try: "outsider" belongs to no organisation, "mate" is a client of "gym" as the victim is,
/// "rivalCoach" and "rivalClient" are of "rival".
constexpr const char *kAttackers[] = {"outsider", "mate", "rivalCoach", "rivalClient"};
constexpr size_t kMate = 1;

/// How much of a document one of them reads.
enum class Seen { nothing, part, whole };

struct CollectionRow {
    /// The victim's document (a top-level one names its collection's row).
    const char *path;
    Json data;
    /// What the fellow client reads of it; the other three read nothing. "Configs" is everybody's to read.
    Seen mateSees = Seen::nothing;
    bool everybodyReads = false;
};

void PrintTo(const CollectionRow &row, std::ostream *out)
{
    *out << row.path;
}

std::string rootCollectionOf(const std::string &path)
{
    return path.substr(0, path.find('/'));
}

/// The client "vic" of "gym", coached by "coach", and the records of theirs and of the gym that every row names.
class AccessTable : public BackendServicesTest {
public:
    static std::vector<CollectionRow> rows();

protected:
    void SetUp() override
    {
        serverSet("Users/vic", {{"organizationId", "gym"}, {"username", "Vic"}, {"email", "vic@example.com"},
                                {"weight", 71}, {"coachUid", "coach"}});
        serverSet("Users/coach", {{"organizationId", "gym"}, {"isCoach", true}, {"username", "Kim"}});
        serverSet("Users/mate", {{"organizationId", "gym"}, {"username", "Mate"}});
        serverSet("Users/outsider", {{"username", "Mallory"}});
        serverSet("Users/rivalCoach", {{"organizationId", "rival"}, {"isCoach", true}});
        serverSet("Users/rivalClient", {{"organizationId", "rival"}});
        serverSet("Organizations/gym", {{"id", "gym"}, {"name", "Gym"}, {"creatorUid", "coach"}});
        serverSet("Organizations/rival", {{"id", "rival"}, {"name", "Rival"}, {"creatorUid", "rivalCoach"}});
        for (const CollectionRow &row : rows())
            serverSet(row.path, row.data);
    }

    /// Everything of the victim's and the gym's, as the server holds it.
    std::map<std::string, Json> victimsWorld();

    DocumentDatabase db{appMessenger};
};

std::vector<CollectionRow> AccessTable::rows()
{
    const Json own{{"uid", "vic"}, {"organizationId", "gym"}, {"note", "Vic's own"}};
    return {
        {"AffiliatePartners/partner-vic", {{"uid", "vic"}, {"codes", Json::array({"VIC10"})}}},
        {"Affiliates/VIC10", {{"uid", "vic"}, {"revenue", 12}}},
        {"Affiliates/VIC10/Invoices/i1", {{"amount", 12}}},
        {"AiAssistantTasks/vic-task", own},
        {"AiConversationLogs/vic-log", {{"userId", "vic"}, {"organizationId", "gym"}, {"turns", Json::array()}}},
        {"Abilities/gym-ability", {{"createdBy", "coach"}, {"organizationId", "gym"}, {"name", "Balance"}}, Seen::whole},
        {"Configs/product-details", {{"products", Json::array()}}, Seen::whole, true},
        // Assigned to the victim alone: a fellow client of the gym reads nothing of it.
        {"Courses/vic-course",
         {{"createdBy", "coach"}, {"organizationId", "gym"}, {"title", "Knees"}, {"assignedUserIds", Json::array({"vic"})}}},
        {"Errors/vic-error", {{"uid", "vic"}, {"questionnaire", {{"weight", 71}}}}},
        {"ExercisePresets/gym-preset", {{"createdBy", "coach"}, {"organizationId", "gym"}, {"name", "Squat"}}, Seen::whole},
        {"Leads/vic", {{"email", "vic@example.com"}, {"message", "Call me"}}},
        {"Lectures/gym-lecture", {{"createdBy", "coach"}, {"organizationId", "gym"}, {"availability", "private"}}},
        {"MessageThreads/vic-chat", {{"participants", Json::array({"vic", "coach"})}, {"organizationId", "gym"}}},
        {"MessageThreads/vic-chat/Messages/m1", {{"sendByUid", "vic"}, {"text", "My knee hurts"}}},
        {"MlCaptureSessions/vic-capture", own},
        {"OrganizationInvitations/gym_lea", {{"uid", "lea"}, {"organizationId", "gym"}, {"email", "lea@example.com"}}},
        {"OrganizationLandingPages/gym", {{"sectionOrder", Json::array({"faqs"})}}, Seen::whole},
        {"Organizations/gym", {{"id", "gym"}, {"name", "Gym"}, {"creatorUid", "coach"}}, Seen::whole},
        {"Posts/vic-post", {{"creatorUid", "vic"}, {"organizationId", "gym"}, {"text", "PR!"}}, Seen::whole},
        {"Posts/vic-post/Comments/c1", {{"creatorUid", "vic"}, {"text", "Thanks"}}, Seen::whole},
        {"PresetStatuses/vic-status", own},
        {"Prescriptions/gym-prescription", {{"createdBy", "coach"}, {"organizationId", "gym"}}, Seen::whole},
        {"Products/gym-product", {{"organizationId", "gym"}, {"price", "9"}}, Seen::whole},
        {"ProgressMedia/vic-photo", own},
        {"Programs/gym-program", {{"creatorUid", "coach"}, {"organizationId", "gym"}, {"availability", "private"}}},
        {"Routines/gym-routine", {{"creatorUid", "coach"}, {"organizationId", "gym"}, {"availability", "private"}}},
        {"Routines/gym-routine/Exercises/Exercises", {{"exercises", Json::array()}}},
        {"ScheduleStatus/vic-schedule", own},
        {"SupportTickets/vic-ticket", {{"uid", "vic"}, {"message", "Help"}}},
        {"UserEvents/vic-event", own},
        {"Users/vic", {{"organizationId", "gym"}}, Seen::part},
        {"Users/vic/ExerciseEntries/e1", {{"name", "Squat"}, {"reps", 5}}},
        {"VideoProcessingStatus/vic-video", own},
        {"WorkoutThreads/vic-workout", own},
    };
}

std::map<std::string, Json> AccessTable::victimsWorld()
{
    std::map<std::string, Json> world;
    for (const CollectionRow &row : rows())
        world[row.path] = serverData(row.path);
    for (const char *path : {"Users/vic", "Users/coach", "Organizations/gym"})
        world[path] = serverData(path);
    return world;
}

class CollectionAccess : public AccessTable, public ::testing::WithParamInterface<CollectionRow> {};

TEST_P(CollectionAccess, NobodyElseReadsListensQueriesOrWritesTheVictimsDocument)
{
    const CollectionRow &row = GetParam();
    const std::string path = row.path;
    const std::string parent = path.substr(0, path.rfind('/'));
    const std::string id = path.substr(path.rfind('/') + 1);
    const auto before = victimsWorld();
    for (size_t who = 0; who < std::size(kAttackers); ++who) {
        const std::string attacker = kAttackers[who];
        SCOPED_TRACE(attacker);
        backend.setCurrentUid(attacker);
        const Seen expected = row.everybodyReads ? row.mateSees : (who == kMate ? row.mateSees : Seen::nothing);

        // Read.
        const auto read = db.doc(path).get();
        ASSERT_TRUE(movara::test_support::waitFor(read));
        const std::string readCode = failureCode(read);
        if (expected == Seen::nothing) {
            EXPECT_EQ(readCode, "permission-denied");
        } else {
            ASSERT_EQ(readCode, "");
            const Json seen = read.result().data;
            if (expected == Seen::whole)
                EXPECT_EQ(nlohmann::json::parse(seen.dump()), nlohmann::json::parse(before.at(path).dump()));
            else
                for (const auto &[key, value] : seen.items())
                    EXPECT_TRUE(key == "username" || key == "userImageUrl" || key == "isArchived") << "a peer sees " << key;
        }

        // Listen.
        std::optional<std::string> heard;
        auto listener = db.doc(path).snapshots([&](const DocumentSnapshot &) { heard = ""; },
                                               [&](const std::exception &e) {
                                                   const auto *refusal = dynamic_cast<const embedding::PlatformException *>(&e);
                                                   heard = refusal ? refusal->code() : std::string("failed");
                                               });
        ASSERT_TRUE(waitUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, expected == Seen::nothing ? "permission-denied" : "");
        listener.reset();

        // Query the collection the document lies in, unfiltered and by the victim's ids.
        for (const Query &query : {Query(db.collection(parent)), db.collection(parent).where("uid", "==", "vic"),
                                   db.collection(parent).where("organizationId", "==", "gym")}) {
            const auto page = query.get();
            ASSERT_TRUE(movara::test_support::waitFor(page));
            if (!failureCode(page).empty())
                continue;
            bool found = false;
            for (const DocumentSnapshot &document : page.result().docs)
                found = found || document.id == id;
            if (expected == Seen::nothing)
                EXPECT_FALSE(found) << query.spec().dump();
            else if (!query.spec().contains("where"))
                EXPECT_TRUE(found) << query.spec().dump();
        }

        // Write: a merge, a replacement naming the attacker, and a deletion.
        EXPECT_EQ(failureCode(db.doc(path).set({{"probe", attacker}}, true)), "permission-denied");
        EXPECT_EQ(failureCode(db.doc(path).set({{"uid", attacker}, {"ownerId", attacker}, {"creatorUid", attacker}})),
                  "permission-denied");
        EXPECT_EQ(failureCode(db.doc(path).remove()), "permission-denied");
        // A new document of the collection under the victim's name or organisation.
        EXPECT_EQ(failureCode(db.doc(parent + "/planted-by-" + attacker).set({{"uid", "vic"}, {"organizationId", "gym"}})),
                  "permission-denied");
    }
    EXPECT_EQ(victimsWorld(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryCollection, CollectionAccess, ::testing::ValuesIn(AccessTable::rows()), [](const auto &info) {
    std::string name;
    for (const char c : std::string(info.param.path))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(AccessTableRows, NameEveryCollectionThatHasARuleAndNoOther)
{
    std::set<std::string> table;
    for (const CollectionRow &row : AccessTable::rows())
        table.insert(rootCollectionOf(row.path));
    const std::vector<std::string> ruled = backend::AccessRules::standard().collections();
    for (const std::string &collection : ruled)
        EXPECT_TRUE(table.contains(collection)) << collection << " has a rule but no row in the access table";
    for (const std::string &collection : table)
        EXPECT_NE(std::find(ruled.begin(), ruled.end(), collection), ruled.end()) << collection << " has a row but no rule";
}

struct FunctionRow {
    const char *name;
    /// The request, naming the victim's ids.
    Json data;
    /// The code each of the four is answered with, in kAttackers' order; "" answers (and must touch nothing of
    /// the victim's all the same).
    std::array<const char *, 4> codes;
};

void PrintTo(const FunctionRow &row, std::ostream *out)
{
    *out << row.name;
}

constexpr std::array<const char *, 4> forAll(const char *code)
{
    return {code, code, code, code};
}

/// The victim's media, a video and a private picture, made before the attackers call; and a language model
/// set up (on a port nobody answers), so that the assistants go as far as their checks.
class FunctionAccess : public AccessTable, public ::testing::WithParamInterface<FunctionRow> {
protected:
    void SetUp() override
    {
        AccessTable::SetUp();
        backend::ai::AiEndpoint endpoint;
        endpoint.baseUrl = "http://127.0.0.1:9";
        endpoint.apiKey = "key";
        endpoint.models = {{"geminiFlash", "model"}};
        backend::ai::writeAiEndpoint(dir.filePath("config").toStdString(), endpoint);
        bool done = false;
        backend.run<int>(
            [this] {
                videoId = backend.media().createVideoUpload("vic", "squat")["videoId"].get<std::string>();
                picturePath = backend.media().storePrivateFile("vic", "p.png", "\x89PNG\r\n\x1a\n");
                return 0;
            },
            [&](int) { done = true; }, [&](const backend::BackendError &) { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    /// The request with the victim's media ids in place of their names.
    Json request(const Json &data) const
    {
        std::string text = data.dump();
        for (const auto &[name, value] : {std::pair{std::string("VICTIMS_VIDEO"), videoId}, {"VICTIMS_PICTURE", picturePath}})
            for (size_t at = text.find(name); at != std::string::npos; at = text.find(name))
                text.replace(at, name.size(), value);
        return Json::parse(text);
    }

    std::string videoId;
    std::string picturePath;
};

std::vector<FunctionRow> functionRows()
{
    const Json task{{"message", "Rewrite it"}, {"taskId", "vic-task"}, {"conversationId", "vic-log"}};
    const Json program{{"questionnaire", {{"daysPerWeek", 3}}}, {"uid", "vic"}};
    return {
        {"acceptInvitation", {{"invitationId", "gym_lea"}}, forAll("permission-denied")},
        {"activateScheduleEU", {{"newRoutineIds", Json::array({"gym-routine"})}}, forAll("")},
        {"aiAssistant", task, forAll("permission-denied")},
        {"createLectureWithAI", {{"title", "T"}, {"description", "D"}, {"organizationId", "gym"}}, forAll("permission-denied")},
        {"createOrganization", {{"organization", {{"id", "gym"}, {"name", "Mine"}}}, {"taskId", "vic-task"}},
         forAll("permission-denied")},
        {"createOrganizationContent", {{"orgId", "gym"}, {"selectedDataTypes", Json::array({"routines"})}},
         forAll("permission-denied")},
        {"createPresetWithAI", {{"prompt", "A squat"}, {"organizationId", "gym"}}, forAll("permission-denied")},
        {"createProgramWithAI", program, forAll("")},
        {"createVideoUpload", {{"fileName", "vic.mp4"}}, forAll("")},
        {"declineInvitation", {{"invitationId", "gym_lea"}}, forAll("permission-denied")},
        {"deleteAccount", Json::object(), forAll("")},
        {"deleteVideo", {{"videoId", "VICTIMS_VIDEO"}}, forAll("not-found")},
        {"generateMistakeAnnotationImages", {{"snapshots", Json::array({{{"storagePath", "VICTIMS_PICTURE"}}})}},
         forAll("permission-denied")},
        {"generateRavelinWorkout", {{"uid", "vic"}}, forAll("invalid-argument")},
        {"getBrisadeProgram", program, forAll("")},
        {"getClientInviteLink", {{"userId", "vic"}}, forAll("permission-denied")},
        {"getCustomSplitComponentsEU", {{"uid", "vic"}}, forAll("")},
        {"getHolmgardProgramEU", program, forAll("")},
        {"getMediaAccessKey", {{"uid", "vic"}}, forAll("")},
        {"getMlRepModelCatalog", Json::object(), forAll("")},
        {"getQuillonProgramEU", program, forAll("")},
        {"getQuillonProgramEU03", program, forAll("")},
        {"getSignedAttachmentUrl", {{"docPath", "Users/vic/ExerciseEntries/e1"}}, forAll("permission-denied")},
        {"getSignedStorageUrl", {{"storagePath", "VICTIMS_PICTURE"}}, forAll("not-found")},
        {"getSignedVideoUrl", {{"videoId", "VICTIMS_VIDEO"}, {"kind", "mp4_720p"}}, forAll("not-found")},
        {"getTolvernProgram", program, forAll("")},
        {"getToken", {{"uid", "vic"}, {"password", "secret1"}}, forAll("")},
        {"inviteClient", {{"email", "vic@example.com"}, {"username", "Vic"}, {"organizationId", "gym"}},
         forAll("permission-denied")},
        {"notifyUploadComplete", {{"videoId", "VICTIMS_VIDEO"}}, forAll("not-found")},
        {"personalProgramAssistant", task, forAll("permission-denied")},
        {"requestEmailLink", {{"email", "vic@example.com"}}, forAll("")},
        {"resendInvitationEmail", {{"userId", "vic"}}, forAll("permission-denied")},
        {"reviewVideoExercise", {{"exerciseSubmissionId", "e1"}, {"exerciseSetId", "s1"}, {"userId", "vic"}},
         forAll("permission-denied")},
        {"routineAIAssistant", task, forAll("permission-denied")},
        {"runPoseEstimation", {{"exerciseSubmissionId", "e1"}, {"exerciseSetId", "s1"}, {"userId", "vic"}},
         forAll("permission-denied")},
        {"sendSupportReply", {{"ticketId", "vic-ticket"}, {"message", "Hi"}}, forAll("permission-denied")},
        {"sendSupportReplyEmail", {{"ticketId", "vic-ticket"}, {"message", "Hi"}}, forAll("permission-denied")},
        {"signVideoUpload", {{"videoId", "VICTIMS_VIDEO"}}, forAll("not-found")},
        {"syncScheduleFromTemplateEU", {{"schedule", {{"uid", "vic"}}}}, forAll("")},
        {"uploadProgressMediaAttachment",
         {{"mimeType", "image/png"}, {"fileName", "../vic/p.png"}, {"bytesBase64", "iVBORw0KGgo="}}, forAll("")},
        {"workoutAIAssistant", task, forAll("permission-denied")},
    };
}

TEST_P(FunctionAccess, NoCallReachesOrChangesTheVictimsData)
{
    const FunctionRow &row = GetParam();
    const Json data = request(row.data);

    const auto before = victimsWorld();
    FunctionsClient client(appMessenger);
    for (size_t who = 0; who < std::size(kAttackers); ++who) {
        SCOPED_TRACE(kAttackers[who]);
        backend.setCurrentUid(kAttackers[who]);
        const auto call = client.call(row.name, data);
        EXPECT_EQ(failureCode(call), row.codes[who]);
        if (std::string(row.name) == "getToken" && failureCode(call).empty())
            EXPECT_TRUE(call.result().is_null()) << "no token for another account";
        if (failureCode(call).empty())
            EXPECT_EQ(call.result().dump().find("oobCode"), std::string::npos) << "no way to sign in as another";
    }
    EXPECT_EQ(victimsWorld(), before);
    bool videoKept = false;
    bool done = false;
    backend.run<bool>([this] { return backend.media().video(videoId).has_value() && backend.media().hasPrivateFile(picturePath); },
                      [&](bool kept) { videoKept = kept; done = true; }, [&](const backend::BackendError &) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(videoKept);
}

INSTANTIATE_TEST_SUITE_P(EveryFunction, FunctionAccess, ::testing::ValuesIn(functionRows()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccessTable, NamesEveryFunctionTheBackEndServesAndNoOther)
{
    std::set<std::string> table;
    for (const FunctionRow &row : functionRows())
        table.insert(row.name);
    std::vector<std::string> served;
    bool done = false;
    backend.run<std::vector<std::string>>([this] { return backend.functionNames(); },
                                          [&](std::vector<std::string> names) { served = std::move(names); done = true; },
                                          [&](const backend::BackendError &) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_FALSE(served.empty());
    for (const std::string &name : served)
        EXPECT_TRUE(table.contains(name)) << name << " is served but has no row in the access table";
    for (const std::string &name : table)
        EXPECT_NE(std::find(served.begin(), served.end(), name), served.end()) << name << " has a row but is not served";
}

} // namespace
