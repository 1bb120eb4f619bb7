// The organisation founding function of the embedded back end, called as the App calls it.
#include "backend-services-fixture.h"

#include "api/backend-connection.h"
#include "api/functions.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/dataconnect/relational-store.h"
#include "models/organization.model.h"
#include "sdk/auth-client.h"

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

class OrganizationFunctionsTest : public BackendServicesTest {
protected:
    BackendConnection connection{appMessenger};

    std::string signUp(const std::string &email) { return settled(connection.auth().signUp(email, "secret1")).uid; }
    static Organization organizationNamed(const std::string &id)
    {
        Organization organization;
        organization.id = id;
        organization.name = "Yoga Studio";
        // Whatever the App says, the founder is the session's account.
        organization.creatorUid = "mallory";
        return organization;
    }
    /// A document as the server holds it, or null.
    Json stored(const std::string &path)
    {
        std::optional<Json> data;
        backend.run<Json>(
            [&] {
                const auto document = backend.documents().getAsServer(path);
                return document ? document->data : Json();
            },
            [&](const Json &value) { data = value; }, [](const backend::BackendError &) {});
        EXPECT_TRUE(movara::test_support::waitUntil([&] { return data.has_value(); }));
        return data.value_or(Json());
    }
    /// The routine as the signed-in account reads it from the relational store, or null.
    Json routine(const std::string &id)
    {
        std::optional<Json> rows;
        backend.run<Json>(
            [&] {
                return backend.relational().execute(backend.relationalCaller(), "GetRoutineWithExercises", {{"id", id}});
            },
            [&](const Json &value) { rows = value.value("routines", Json::array()); },
            [&](const backend::BackendError &) { rows = Json::array(); });
        EXPECT_TRUE(movara::test_support::waitUntil([&] { return rows.has_value(); }));
        return rows && !rows->empty() ? (*rows)[0] : Json();
    }
};

TEST_F(OrganizationFunctionsTest, OnlyASignedInCallerFoundsAndOnlyUnderAnIdentifierThatNamesADocument)
{
    EXPECT_EQ(failureCode(functions::createOrganization(organizationNamed("yoga-studio"), false, "t1")), "unauthenticated");
    signUp("kim@example.com");
    for (const char *id : {"ab", "Yoga", "../users", "a/b/c", ""})
        EXPECT_EQ(failureCode(functions::createOrganization(organizationNamed(id), false, "t1")), "invalid-argument") << id;
    EXPECT_EQ(failureCode(functions::createOrganization(organizationNamed("yoga-studio"), false, "a/b")), "invalid-argument");
    EXPECT_TRUE(stored("Organizations/yoga-studio").is_null());
}

TEST_F(OrganizationFunctionsTest, TheFounderBecomesItsCoachWithExampleRoutinesAndTheTaskReachesTheEnd)
{
    const std::string founder = signUp("kim@example.com");
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("yoga-studio"), true, "task-1")), "");

    const Json organization = stored("Organizations/yoga-studio");
    EXPECT_EQ(organization["name"], "Yoga Studio");
    EXPECT_EQ(organization["creatorUid"], founder);
    const Json user = stored("Users/" + founder);
    EXPECT_EQ(user["organizationId"], "yoga-studio");
    EXPECT_EQ(user["isCoach"], true);
    EXPECT_EQ(stored("AiAssistantTasks/task-1")["progress"], 1.0);

    const Json catalogue = Json::parse(backend::catalogue::builtInCatalogueText());
    const std::string first = catalogue["routines"][0]["id"];
    const Json copy = routine("yoga-studio-" + first);
    ASSERT_FALSE(copy.is_null()) << "the founder's library holds the example routines";
    EXPECT_EQ(copy["organizationId"], "yoga-studio");
    EXPECT_EQ(copy["creatorUid"], founder);
}

TEST_F(OrganizationFunctionsTest, ATakenIdentifierIsAlreadyExistsAndLeavesTheFirstOrganisationAlone)
{
    const std::string founder = signUp("kim@example.com");
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("yoga-studio"), false, "task-1")), "");
    EXPECT_TRUE(routine("yoga-studio-" + Json::parse(backend::catalogue::builtInCatalogueText())["routines"][0]["id"]
                                             .get<std::string>())
                    .is_null())
        << "no example content unless asked";

    const std::string other = signUp("owen@example.com");
    Organization again = organizationNamed("yoga-studio");
    again.name = "Taken Over";
    EXPECT_EQ(failureCode(functions::createOrganization(again, true, "task-2")), "already-exists");
    EXPECT_EQ(stored("Organizations/yoga-studio")["name"], "Yoga Studio");
    EXPECT_EQ(stored("Organizations/yoga-studio")["creatorUid"], founder);
    const Json otherUser = stored("Users/" + other);
    EXPECT_TRUE(otherUser.is_null() || otherUser.value("isCoach", false) == false);
}

} // namespace
