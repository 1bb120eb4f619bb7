// What a client reads of the workouts, programs and lectures of their organisation, tried over the channels as
// the App reads them: what the coach published or assigned to the client, never what the coach keeps private.
#include "backend-services-fixture.h"

#include "host/services/data-connect/data-connect.service.h"
#include "sdk/data-connect.h"
#include "sdk/document-database.h"
#include "sdk/service-channel.h"

#include <set>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

using Ids = std::set<std::string>;

/// "coach" runs "gym", where "client" and "assignee" train; "stranger" belongs to no organisation. Of each kind
/// the coach made one kept private, one without availability, one private but given to the assignee and one
/// published; "stranger" shared one of his own with everybody.
class PrivateContentAccess : public BackendServicesTest {
protected:
    void SetUp() override
    {
        serverSet("Users/coach", {{"organizationId", "gym"}, {"isCoach", true}});
        serverSet("Users/client", {{"organizationId", "gym"}});
        serverSet("Users/assignee", {{"organizationId", "gym"}});
        serverSet("Users/stranger", {{"username", "Stan"}});
        backend.setCurrentUid("coach");
        for (const auto &[id, availability] : kinds()) {
            Json routine{{"id", id}, {"name", "Leg day " + id}, {"embeddingText", id}, {"creatorUid", "coach"},
                         {"organizationId", "gym"}};
            Json lecture{{"id", id}, {"title", "Knees " + id}, {"body", "b"}, {"embeddingText", id}, {"createdBy", "coach"},
                         {"organizationId", "gym"}};
            Json document{{"name", "Block " + id}, {"creatorUid", "coach"}, {"createdBy", "coach"}, {"organizationId", "gym"}};
            if (!availability.empty()) {
                routine["availability"] = lecture["availability"] = document["availability"] = availability;
            }
            if (id == "given")
                document["assignedUserIds"] = Json::array({"assignee"});
            execute("UpsertRoutineWithEmbedding", routine);
            execute("UpsertTutor", lecture);
            for (const char *collection : {"Routines", "Programs", "Lectures"})
                settled(db.doc(std::string(collection) + "/" + id).set(document));
            settled(db.doc("Routines/" + id + "/Exercises/Exercises").set({{"exercises", Json::array({{{"name", "Squat"}}})}}));
            execute("UpsertRoutineExercise", {{"id", id + "-squat"}, {"routineId", id}, {"creatorUid", "coach"}, {"orderIndex", 0},
                                              {"exerciseType", "BASE_EXERCISE"}, {"name", "Squat"}, {"organizationId", "gym"}});
        }
        execute("AssignUserToRoutine", {{"routineId", "given"}, {"userId", "assignee"}, {"organizationId", "gym"}});
        execute("AssignUserToTutor", {{"tutorId", "given"}, {"userId", "assignee"}, {"organizationId", "gym"}});
        backend.setCurrentUid("stranger");
        execute("UpsertRoutineWithEmbedding", {{"id", "shared"}, {"name", "Leg day shared"}, {"embeddingText", "shared"},
                                               {"creatorUid", "stranger"}, {"availability", "public"}});
    }
    void TearDown() override { backend.setCurrentUid(""); }

    static std::vector<std::pair<std::string, std::string>> kinds()
    {
        return {{"kept", "private"}, {"unset", ""}, {"given", "private"}, {"published", "public"}};
    }

    Json execute(const std::string &operation, const Json &variables)
    {
        return settled(transport.execute(dataconnect::OperationKind::mutation, operation, variables.dump()));
    }

    /// The ids of the rows the signed-in account is answered, under the answer's one key; none when refused.
    Ids idsOf(const std::string &operation, const Json &variables, const char *idKey = "id")
    {
        Ids ids;
        const auto call = transport.execute(dataconnect::OperationKind::query, operation, variables.dump());
        if (failureCode(call) == "permission-denied")
            return ids;
        const Json answer = settled(call);
        for (const auto &[key, rows] : answer.items())
            for (const Json &row : rows.is_array() ? rows : Json::array({rows}))
                if (row.is_object() && row.value(idKey, Json()).is_string())
                    ids.insert(row[idKey].get<std::string>());
        return ids;
    }

    /// The ids among the made ones whose document the signed-in account reads, by get, by query and by listener.
    Ids readableDocuments(const std::string &collection)
    {
        Ids got, queried, heard;
        for (const auto &[id, availability] : kinds()) {
            if (failureCode(db.doc(collection + "/" + id).get()).empty())
                got.insert(id);
        }
        for (const DocumentSnapshot &document : settled(db.collection(collection).where("organizationId", "==", "gym").get()).docs)
            queried.insert(document.id);
        std::optional<QuerySnapshot> page;
        auto listener = db.collection(collection).where("organizationId", "==", "gym").snapshots(
            [&](const QuerySnapshot &snapshot) { page = snapshot; });
        EXPECT_TRUE(movara::test_support::waitUntil([&] { return page.has_value(); }));
        for (const DocumentSnapshot &document : page ? page->docs : std::vector<DocumentSnapshot>{})
            heard.insert(document.id);
        EXPECT_EQ(queried, got) << collection << ": a query reaches what a read reaches";
        EXPECT_EQ(heard, got) << collection << ": a listener reaches what a read reaches";
        return got;
    }

    /// Whether the signed-in account reads what lies under the routine document.
    bool readsRoutinePlan(const std::string &id)
    {
        return failureCode(db.doc("Routines/" + id + "/Exercises/Exercises").get()).empty();
    }

    DocumentDatabase db{appMessenger};
    std::shared_ptr<host::DataConnectService> service = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel channel{appMessenger, dataconnect::ChannelTransport::kChannel};
    dataconnect::ChannelTransport transport{channel};
};

struct Reader {
    const char *uid;
    /// The organisation the reader names in the requests, as the App names the selected one; none without.
    Json organization;
    Ids routines;
    Ids lectures;
    Ids documents;
};

void PrintTo(const Reader &reader, std::ostream *out)
{
    *out << reader.uid;
}

class WhoReadsWhat : public PrivateContentAccess, public ::testing::WithParamInterface<Reader> {};

TEST_P(WhoReadsWhat, ByEveryReadOfTheRelationalStoreAndTheDocuments)
{
    const Reader &reader = GetParam();
    backend.setCurrentUid(reader.uid);
    const auto ofOrganization = [&reader](Json variables) {
        if (reader.organization.is_string())
            variables["organizationId"] = reader.organization;
        return variables;
    };
    const Json inGym = ofOrganization(Json::object());
    const Json page = ofOrganization({{"limit", 50}, {"offset", 0}});
    const Json search = ofOrganization({{"limit", 50}, {"offset", 0}, {"searchQuery", "%Leg day%"}});
    Ids byId, withPlan, plans;
    for (const std::string id : {"kept", "unset", "given", "published", "shared"}) {
        for (const std::string &found : idsOf("GetRoutine", {{"id", id}}))
            byId.insert(found);
        for (const std::string &found : idsOf("GetRoutineWithExercises", {{"id", id}}))
            withPlan.insert(found);
        if (!idsOf("GetRoutineExercises", {{"routineId", id}}).empty())
            plans.insert(id);
    }
    Ids gymRoutines = reader.routines;
    gymRoutines.erase("shared");
    EXPECT_EQ(byId, reader.routines);
    EXPECT_EQ(withPlan, reader.routines);
    EXPECT_EQ(plans, gymRoutines) << "the stranger's routine has no exercise rows";
    EXPECT_EQ(idsOf("GetRoutinesByIds", {{"ids", Json::array({"kept", "unset", "given", "published", "shared"})}}), reader.routines);
    EXPECT_EQ(idsOf("ListRoutines", inGym), gymRoutines);
    EXPECT_EQ(idsOf("ListRoutinesPaginated", page), reader.routines);
    EXPECT_EQ(idsOf("SearchRoutinesPaginated", search), reader.routines);
    EXPECT_EQ(settled(transport.execute(dataconnect::OperationKind::query, "CountRoutines", inGym.dump()))["routines"][0]["_count"],
              reader.routines.size());

    Ids lectures;
    for (const std::string id : {"kept", "unset", "given", "published"})
        for (const std::string &found : idsOf("GetTutor", {{"id", id}, {"userId", reader.uid}}))
            lectures.insert(found);
    EXPECT_EQ(lectures, reader.lectures);
    EXPECT_EQ(idsOf("ListTutorsPaginated", ofOrganization({{"userId", reader.uid}, {"limit", 50}, {"offset", 0}})), reader.lectures);
    EXPECT_EQ(idsOf("SearchTutors", {{"organizationId", "gym"}, {"titleContains", "%Knees%"}}), reader.lectures);

    for (const char *collection : {"Routines", "Programs", "Lectures"})
        EXPECT_EQ(readableDocuments(collection), reader.documents) << collection;
    for (const auto &[id, availability] : kinds())
        EXPECT_EQ(readsRoutinePlan(id), reader.documents.contains(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, WhoReadsWhat,
    ::testing::Values(Reader{"client", "gym", {"published", "shared"}, {"published"}, {"published"}},
                      Reader{"assignee", "gym", {"given", "published", "shared"}, {"given", "published"}, {"given", "published"}},
                      Reader{"coach", "gym", {"kept", "unset", "given", "published", "shared"},
                             {"kept", "unset", "given", "published"}, {"kept", "unset", "given", "published"}},
                      Reader{"stranger", Json(), {"shared"}, {}, {}}),
    [](const auto &info) { return std::string(info.param.uid); });

TEST_F(PrivateContentAccess, AClientGivenAWorkoutReadsButNeverRewritesIt)
{
    backend.setCurrentUid("assignee");
    EXPECT_EQ(failureCode(db.doc("Routines/given").set({{"name", "Mine now"}, {"creatorUid", "assignee"}}, true)),
              "permission-denied");
    EXPECT_EQ(failureCode(db.doc("Routines/given/Exercises/Exercises").set({{"exercises", Json::array()}})), "permission-denied");
    EXPECT_EQ(failureCode(db.doc("Lectures/given").update({{"title", "Mine now"}})), "permission-denied");
    EXPECT_EQ(settled(db.doc("Routines/given").get()).data["name"], "Block given");
}

} // namespace
