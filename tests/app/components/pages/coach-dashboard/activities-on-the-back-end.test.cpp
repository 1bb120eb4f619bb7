// The activity feed over the embedded back end, as a coach of a fixture organisation reads it.
#include "app/blocs/relational-signed-in-fixture.h"

#include "api/dataconnect/client-activities-db-dataconnect.h"
#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"

namespace movara::coaching {
namespace {

using movara::test_support::waitUntil;

class ActivitiesOnTheBackEnd : public movara::test_support::RelationalSignedInTest {
protected:
    static ClientActivitiesServices feedServices()
    {
        ClientActivitiesServices s;
        s.fetchAll = &dataconnect::fetchClientActivitiesPaginatedDataConnect;
        s.fetchByUser = &dataconnect::fetchClientActivitiesByUserPaginatedDataConnect;
        s.fetchByTypes = &dataconnect::fetchClientActivitiesByTypesPaginatedDataConnect;
        s.fetchByTypesAndUser = &dataconnect::fetchClientActivitiesByTypesAndUserPaginatedDataConnect;
        return s;
    }
    static QStringList sentences(const ClientActivitiesWidgetViewModel &feed)
    {
        QStringList texts;
        for (int row = 0; row < feed.rowCount(); ++row)
            texts.append(feed.data(feed.index(row), ClientActivitiesWidgetViewModel::SentenceRole).toString());
        return texts;
    }
};

TEST_F(ActivitiesOnTheBackEnd, AClientsFinishedWorkoutIsInTheOrganisationsFeedAndTheClientsOwn)
{
    signInCoach("coach@example.com", "org1");
    ASSERT_FALSE(HasFailure());
    serverSet("Users/cleo", {{"organizationId", "org1"}, {"username", "Cleo"}});
    serverSet("Users/max", {{"organizationId", "org1"}, {"username", "Max"}});
    serverSet("UserEvents/e1", {{"type", "workout.finished"}, {"uid", "cleo"}, {"date", int64_t(1'700'000'000'000)},
                                {"data", {{"workout", {{"id", "w1"}, {"name", "Leg Day"}}}}}});
    serverSet("UserEvents/e2", {{"type", "user.signup"}, {"uid", "max"}, {"date", int64_t(1'700'000'100'000)}});

    ClientActivitiesWidgetViewModel organisation(feedServices(), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return !organisation.loading(); }));
    EXPECT_EQ(sentences(organisation), (QStringList{"Max signed up", "Cleo completed Leg Day"})) << "newest first";

    ClientActivitiesWidgetViewModel client(feedServices(), std::string("cleo"));
    ASSERT_TRUE(waitUntil([&] { return !client.loading(); }));
    EXPECT_EQ(sentences(client), QStringList{"Cleo completed Leg Day"});
    client.toggleActivityType("first_signup");
    ASSERT_TRUE(waitUntil([&] { return !client.loading(); }));
    EXPECT_TRUE(client.showsEmpty()) << "the client did not sign up here";
}

} // namespace
} // namespace movara::coaching
