#pragma once

// The routine file of the access layer over the channel to the embedded back end's relational service, with
// a few routines of an organisation's members in it.

#include "backend-services-fixture.h"

#include "api/dataconnect/routines-db-dataconnect.h"
#include "generated/dataconnect/assign_user_to_routine.h"
#include "generated/dataconnect/default.h"
#include "generated/dataconnect/upsert_routine_exercise.h"
#include "generated/dataconnect/upsert_routine_with_embedding.h"
#include "host/services/data-connect/data-connect.service.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "sdk/service-channel.h"
#include "support/fake-model-services.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::test_support {

using namespace movara::dataconnect;

/// Passes every operation to the host, but fails the ones named; keeps what was sent.
class FailingOperations : public Transport {
public:
    struct Sent {
        std::string operation;
        Json variables;
    };

    explicit FailingOperations(Transport &next) : m_next(next) {}
    QFuture<Json> execute(OperationKind kind, const std::string &operationName, const std::string &variablesText) override
    {
        sent.push_back({operationName, Json::parse(variablesText)});
        if (failing.count(operationName))
            return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(std::runtime_error("unreachable")));
        return m_next.execute(kind, operationName, variablesText);
    }
    std::set<std::string> failing;
    std::vector<Sent> sent;

private:
    Transport &m_next;
};

/// The routine file of the access layer over the channel to the host's relational service: "alice" and
/// "bob" are members of "org1"; alice is signed in with org1 selected.
class RoutineAccessEndToEnd : public BackendServicesTest {
protected:
    void SetUp() override
    {
        DataConnect::setTransport(&transport);
        for (const char *uid : {"alice", "bob"})
            serverSet(std::string("Users/") + uid, {{"organizationId", "org1"}});
        services.user = "alice";
        services.organization = "org1";

        // Two routines of alice's, one with its plan in the exercises column and one with exercise rows only,
        // and one of bob's that he assigned to her.
        signIn("alice");
        upsertRoutine("r1", "Upper body", "alice",
                      Json::parse(R"([{"type": "BASE_EXERCISE", "id": "c1", "name": "Squat"}])"));
        upsertRoutine("r2", "Lower body", "alice", Json());
        for (const auto &[id, index] : {std::pair{"e1", 0}, {"e2", 1}})
            settled(connector.upsertRoutineExercise(id, "r2", "alice", index, "BASE_EXERCISE", std::string("Row ") + id)
                        .organizationId("org1")
                        .execute());
        signIn("bob");
        upsertRoutine("r3", "Leg day 50%", "bob", Json());
        settled(connector.assignUserToRoutine("r3", "alice", "org1").assignedBy("bob").execute());
        signIn("alice");
    }
    void TearDown() override { DataConnect::setTransport(nullptr); }

    void signIn(const std::string &uid) { backend.setCurrentUid(uid); }

    void upsertRoutine(const std::string &id, const std::string &name, const std::string &creator, const Json &exercises)
    {
        auto builder = connector.upsertRoutineWithEmbedding(id, name, name, creator);
        builder.organizationId("org1").availability("organization");
        if (!exercises.is_null())
            builder.exercises(exercises);
        settled(builder.execute());
    }

    static std::vector<std::string> idsOf(const std::vector<Routine> &routines)
    {
        std::vector<std::string> ids;
        for (const Routine &r : routines)
            ids.push_back(r.id);
        return ids;
    }

    static std::vector<std::string> planOf(const ExerciseRoutineList &plan)
    {
        std::vector<std::string> ids;
        for (const auto &exercise : plan)
            ids.push_back(exerciseToJson(exercise.get())->at("id").get<std::string>());
        return ids;
    }

    test::FakeModelServices services;
    std::shared_ptr<host::DataConnectService> service = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel channel{appMessenger, ChannelTransport::kChannel};
    ChannelTransport channelTransport{channel};
    FailingOperations transport{channelTransport};
    DefaultConnector connector = DefaultConnector::instance();
};

} // namespace movara::test_support
