// A coach starts a template for two clients over the embedded back end's relational database, and lists
// them; a coach of another organisation reaches neither the list nor the clients.
#include "app/blocs/relational-signed-in-fixture.h"

#include "api/dataconnect/schedules-db-dataconnect.h"
#include "components/pages/manage-schedule-page/active-schedules-for-template.list-model.h"

#include <algorithm>

namespace movara {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;
using movara::test_support::waitUntil;

class TemplateClientsOnTheBackEnd : public movara::test_support::RelationalSignedInTest {
protected:
    std::vector<std::string> errors;

    ActiveSchedulesForTemplateListModel::Services services(SchedulePtr shown, std::vector<std::string> clients)
    {
        ActiveSchedulesForTemplateListModel::Services s;
        s.fetchSchedulesByTemplate = &dataconnect::fetchSchedulesByTemplateDataConnect;
        s.getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); };
        s.pickClients = [clients] { return QtFuture::makeReadyFuture(std::optional(clients)); };
        s.currentTemplate = [shown] { return shown; };
        s.isRelationalBackend = [] { return true; };
        s.getScheduleStatus = &dataconnect::fetchScheduleWithPhasesDataConnect;
        s.updateScheduleStatus = [](const SchedulePtr &schedule, bool) {
            return dataconnect::upsertScheduleWithPhasesDataConnect(*schedule);
        };
        s.showError = [this](const QString &error) { errors.push_back(error.toStdString()); };
        return s;
    }

    static std::vector<std::string> names(const ActiveSchedulesForTemplateListModel &list)
    {
        std::vector<std::string> result;
        for (int row = 0; row < list.rowCount(); ++row)
            result.push_back(list.data(list.index(row), ActiveSchedulesForTemplateListModel::NameRole).toString().toStdString());
        std::sort(result.begin(), result.end());
        return result;
    }
};

TEST_F(TemplateClientsOnTheBackEnd, TheCoachStartsTheTemplateForClientsAndOnlyItsOrganisationSeesThem)
{
    const std::string coach = signInCoach("coach@example.com", "org1");
    serverSet("Users/ann", {{"organizationId", "org1"}, {"username", "Ann"}, {"email", "ann@example.com"}});
    serverSet("Users/ben", {{"organizationId", "org1"}, {"email", "ben@example.com"}});
    serverSet("Users/eve", {{"organizationId", "org2"}, {"username", "Eve"}});
    auto stored = SequentialSchedule::fromJson(
        {{"id", "tpl"}, {"title", "Base"}, {"isTemplate", true}, {"creatorUid", coach}, {"organizationId", "org1"},
         {"templatePhases", Json::parse(R"([{"id": "a", "title": "Base", "schedule": [{"routineId": "r1"}, {}]}])")}});
    settled(dataconnect::upsertScheduleWithPhasesDataConnect(*stored));
    // As the template's list row: without its phases.
    auto shown = SequentialSchedule::fromJson({{"id", "tpl"}, {"title", "Base"}, {"isTemplate", true}, {"creatorUid", coach}});

    ActiveSchedulesForTemplateListModel list("tpl", services(shown, {"ann", "ben"}));
    ASSERT_TRUE(waitUntil([&] { return !list.isLoading(); }));
    EXPECT_TRUE(list.showEmptyText());
    settled(list.startProgramForUsers());
    ASSERT_TRUE(waitUntil([&] { return !list.isLoading() && list.rowCount() == 2 && names(list)[0] == "Ann"; }));
    EXPECT_EQ(names(list), (std::vector<std::string>{"Ann", "ben@example.com"}));
    for (const SchedulePtr &copy : list.schedules()) {
        EXPECT_EQ(copy->templateId, "tpl");
        ASSERT_TRUE(copy->phases);
        EXPECT_EQ(copy->phases->size(), 1u) << "the template was read again with its phases";
    }
    EXPECT_TRUE(errors.empty());

    // The coach cannot start it for a member of another organisation: the save is refused and shown.
    ActiveSchedulesForTemplateListModel other("tpl", services(shown, {"eve"}));
    ASSERT_TRUE(waitUntil([&] { return !other.isLoading(); }));
    settled(other.startProgramForUsers());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("permission-denied"), std::string::npos) << errors[0];

    // A coach of another organisation lists nothing of it.
    settled(connection.auth().signOut());
    ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
    signInCoach("owen@example.com", "org2");
    EXPECT_TRUE(settled(dataconnect::fetchSchedulesByTemplateDataConnect("tpl")).empty());
    EXPECT_EQ(settled(dataconnect::fetchScheduleWithPhasesDataConnect(list.schedules()[0]->id.value_or(""))), nullptr);
}

TEST_F(TemplateClientsOnTheBackEnd, NobodyChosenStartsNothingAndARefusedClientKeepsTheOnesBeforeWithoutAReload)
{
    const std::string coach = signInCoach("coach@example.com", "org1");
    // Dan's user document has neither a username nor an e-mail: his row is named by his uid.
    serverSet("Users/dan", {{"organizationId", "org1"}});
    serverSet("Users/eve", {{"organizationId", "org2"}, {"username", "Eve"}});
    auto stored = SequentialSchedule::fromJson(
        {{"id", "tpl"}, {"title", "Base"}, {"isTemplate", true}, {"creatorUid", coach}, {"organizationId", "org1"},
         {"templatePhases", Json::parse(R"([{"id": "a", "title": "Base", "schedule": [{"routineId": "r1"}, {}]}])")}});
    settled(dataconnect::upsertScheduleWithPhasesDataConnect(*stored));

    std::optional<std::vector<std::string>> chosen;
    int fetches = 0;
    auto s = services(stored, {});
    s.pickClients = [&chosen] { return QtFuture::makeReadyFuture(chosen); };
    s.fetchSchedulesByTemplate = [&fetches](const std::string &id) {
        ++fetches;
        return dataconnect::fetchSchedulesByTemplateDataConnect(id);
    };
    ActiveSchedulesForTemplateListModel list("tpl", s);
    ASSERT_TRUE(waitUntil([&] { return !list.isLoading(); }));
    int startingChanges = 0;
    QObject::connect(&list, &ActiveSchedulesForTemplateListModel::startingChanged, [&] { ++startingChanges; });

    // Leaving the picker and confirming an empty choice start nothing.
    for (const auto &choice : {std::optional<std::vector<std::string>>(), std::optional(std::vector<std::string>())}) {
        chosen = choice;
        settled(list.startProgramForUsers());
    }
    drainEvents();
    EXPECT_EQ(startingChanges, 0);
    EXPECT_TRUE(settled(dataconnect::fetchSchedulesByTemplateDataConnect("tpl")).empty());
    EXPECT_EQ(fetches, 1);

    // Dan is started; Eve, of another organisation, is refused: the run stops there with the error shown, and
    // the list is not read again.
    chosen = std::vector<std::string>{"dan", "eve"};
    settled(list.startProgramForUsers());
    drainEvents();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("permission-denied"), std::string::npos) << errors[0];
    EXPECT_FALSE(list.isStarting());
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(list.showEmptyText());
    const auto running = settled(dataconnect::fetchSchedulesByTemplateDataConnect("tpl"));
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0]->uid, "dan");

    // Dan's document is read (and kept) before the list opens, so that his row is named from it, not while it loads.
    const std::optional<User> dan = settled(UsersState::instance().getUser("dan"));
    ASSERT_TRUE(dan.has_value());
    ActiveSchedulesForTemplateListModel reopened("tpl", services(stored, {}));
    ASSERT_TRUE(waitUntil([&] { return !reopened.isLoading() && reopened.rowCount() == 1; }));
    EXPECT_EQ(names(reopened), std::vector<std::string>{"dan"});
}

} // namespace
} // namespace movara
