// The organisation founding function of the embedded back end, called as the App calls it.
#include "backend-services-fixture.h"

#include "api/backend-connection.h"
#include "api/firestore/_base.h"
#include "api/firestore/users.h"
#include "api/dataconnect/exercises-db-dataconnect.h"
#include "api/dataconnect/prescriptions-db-dataconnect.h"
#include "api/functions.h"
#include "api/media-endpoints.h"
#include "api/media-http.h"
#include "api/storage.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/catalogue/example-documents.h"
#include "backend/dataconnect/relational-store.h"
#include "models/content/program/program.model.h"
#include "models/organization-landing-page/organization-landing-page.model.h"
#include "models/organization.model.h"
#include "host/services/storage/storage.service.h"
#include "sdk/auth-client.h"
#include "sdk/document-database.h"
#include "utils/app-themes.h"

#include <QFile>
#include <QTemporaryDir>

#include <set>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;

namespace {

/// The founder as the uploads see them.
class FounderUploadUser : public media::UploadUser {
public:
    std::optional<std::string> uid() const override { return m_uid; }
    std::optional<std::string> bunnyCdnCollectionId() const override { return {}; }
    QFuture<void> saveBunnyCdnCollectionId(const std::string &) override { return QtFuture::makeReadyFuture(); }
    std::optional<std::string> m_uid;
};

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
    /// The exercise preset as the signed-in account reads it from the relational store, or null.
    Json preset(const std::string &id)
    {
        std::optional<Json> row;
        backend.run<Json>([&] { return backend.relational().execute(backend.relationalCaller(), "GetPreset", {{"id", id}}); },
                          [&](const Json &value) {
                              const Json rows = value.value("presets", Json::array());
                              row = rows.empty() ? Json() : rows[0];
                          },
                          [&](const backend::BackendError &) { row = Json(); });
        EXPECT_TRUE(movara::test_support::waitUntil([&] { return row.has_value(); }));
        return row.value_or(Json());
    }
    /// How many of the organisation's copies of the catalogue's routines the signed-in account lists.
    size_t routineCount(const std::string &organizationId)
    {
        std::optional<size_t> count;
        backend.run<Json>(
            [&] {
                return backend.relational().execute(backend.relationalCaller(), "ListRoutines",
                                                    {{"organizationId", organizationId}});
            },
            [&](const Json &value) {
                size_t own = 0;
                for (const Json &row : value.value("routines", Json::array()))
                    own += row.value("id", std::string()).rfind(organizationId + "-", 0) == 0 ? 1 : 0;
                count = own;
            },
            [&](const backend::BackendError &) { count = 0; });
        EXPECT_TRUE(movara::test_support::waitUntil([&] { return count.has_value(); }));
        return count.value_or(0);
    }
    /// The rows of a relational read as the signed-in account gets them; empty after a refusal.
    Json relationalRows(const std::string &operation, const Json &variables, const std::string &key)
    {
        std::optional<Json> rows;
        backend.run<Json>([&] { return backend.relational().execute(backend.relationalCaller(), operation, variables); },
                          [&](const Json &value) { rows = value.value(key, Json::array()); },
                          [&](const backend::BackendError &) { rows = Json::array(); });
        EXPECT_TRUE(movara::test_support::waitUntil([&] { return rows.has_value(); }));
        return rows.value_or(Json::array());
    }
    std::set<std::string> lectureTitles(const std::string &organizationId, const std::string &uid)
    {
        std::set<std::string> titles;
        for (const Json &row : relationalRows("ListTutorsPaginated",
                                              {{"organizationId", organizationId}, {"userId", uid}, {"limit", 50}, {"offset", 0}},
                                              "tutors"))
            titles.insert(row.value("title", std::string()));
        return titles;
    }
    std::vector<std::string> formTitles(const std::string &organizationId)
    {
        std::vector<std::string> titles;
        for (const Json &row : relationalRows("ListAssessmentFormTemplates", {{"organizationId", organizationId}},
                                              "assessmentFormTemplates"))
            titles.push_back(row.value("title", std::string()));
        return titles;
    }
    /// The ids of the organisation's program templates, as the signed-in account lists them.
    std::set<std::string> templateIds(const std::string &organizationId)
    {
        std::set<std::string> ids;
        for (const Json &row : relationalRows("ListTemplateSchedulesPaginated",
                                              {{"organizationId", organizationId}, {"limit", 50}, {"offset", 0}}, "schedules"))
            ids.insert(row.value("id", std::string()));
        return ids;
    }
    static size_t catalogueRoutines()
    {
        return Json::parse(backend::catalogue::builtInCatalogueText())["routines"].size();
    }
    static std::string catalogueRoutineId()
    {
        return Json::parse(backend::catalogue::builtInCatalogueText())["routines"][0]["id"].get<std::string>();
    }
    static std::string cataloguePresetId()
    {
        return Json::parse(backend::catalogue::builtInCatalogueText())["presets"][0]["id"].get<std::string>();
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

    // The demo content promises schedules and lectures too, and the coach finds an intake form to send.
    const std::string firstSchedule = catalogue["schedules"][0]["id"];
    const std::set<std::string> templates = templateIds("yoga-studio");
    EXPECT_EQ(templates.size(), catalogue["schedules"].size());
    EXPECT_TRUE(templates.count("yoga-studio-" + firstSchedule)) << "the organisation's own copy";
    const Json phases = relationalRows("GetScheduleWithPhases", {{"id", "yoga-studio-" + firstSchedule}}, "schedules");
    ASSERT_EQ(phases.size(), 1u);
    for (const Json &day : phases[0]["templatePhases"][0]["schedule"])
        if (day.contains("routineId"))
            EXPECT_EQ(day["routineId"].get<std::string>().rfind("yoga-studio-", 0), 0u) << "a day names the copied workout";
    EXPECT_EQ(lectureTitles("yoga-studio", founder).size(), 3u);
    EXPECT_EQ(formTitles("yoga-studio"), std::vector<std::string>{"New Client Intake"});
}

TEST_F(OrganizationFunctionsTest, AnotherUsersTaskIsNeitherTakenOverNorWritten)
{
    // The victim follows a task of their own, as the assistants and the reviews keep them.
    const std::string victim = signUp("lea@example.com");
    const Json task = {{"uid", victim}, {"type", "videoReview"}, {"status", "success"}, {"result", "Knees cave in."}};
    settled(DocumentDatabase(appMessenger).doc("AiAssistantTasks/lea-review").set(task));

    // The attacker founds an organisation with the victim's task id, then tries to read what it holds.
    const std::string attacker = signUp("mallory@example.com");
    EXPECT_EQ(failureCode(functions::createOrganization(organizationNamed("mallory-gym"), true, "lea-review")),
              "permission-denied");
    const Json after = stored("AiAssistantTasks/lea-review");
    EXPECT_EQ(after["uid"], victim);
    EXPECT_EQ(after["result"], "Knees cave in.");
    EXPECT_FALSE(after.contains("userId") || after.contains("progress")) << "the task is as its owner left it";
    EXPECT_TRUE(stored("Organizations/mallory-gym").is_null()) << "nothing was founded";
    EXPECT_EQ(failureCode(DocumentDatabase(appMessenger).doc("AiAssistantTasks/lea-review").get()), "permission-denied");

    // A task id of the caller's own, new or followed already, works as before.
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("mallory-gym"), false, "mallory-task")), "");
    EXPECT_EQ(stored("AiAssistantTasks/mallory-task")["userId"], attacker);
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

/// Founding with a logo, as the creation page does it: the upload first, then the creation naming its address.
class OrganizationWithLogoTest : public OrganizationFunctionsTest {
protected:
    std::shared_ptr<host::StorageService> storage = host::StorageService::create(hub.hostMessenger(), backend);
    DocumentDatabase database{appMessenger};
    FounderUploadUser uploader;
    QTemporaryDir files;

    void SetUp() override
    {
        firestore::setDefaultDatabase(&database);
        media::setMediaEndpoints(std::nullopt);
        media::setUploadUser(&uploader);
    }
    void TearDown() override
    {
        media::setUploadUser(nullptr);
        media::setMediaEndpoints(std::nullopt);
        firestore::setDefaultDatabase(nullptr);
    }
    QString logoFile(const QString &folder, const QByteArray &bytes)
    {
        QDir().mkpath(files.filePath(folder));
        QFile file(files.filePath(folder + QStringLiteral("/logo.png")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(OrganizationWithLogoTest, ANewUserFoundsWithALogoAndExamplesAndTwoLogosOfOneNameStayApart)
{
    uploader.m_uid = signUp("kim@example.com");
    const std::string first = settled(media::uploadFileBunnyCDN(logoFile("a", "first"), "/organization/uploads/logo.png"));
    const std::string second = settled(media::uploadFileBunnyCDN(logoFile("b", "second"), "/organization/uploads/logo.png"));
    EXPECT_NE(first, second) << "two logo.png do not overwrite each other";
    EXPECT_EQ(settled(media::httpSend("GET", first, {})).body, QByteArray("first"));

    Organization organization = organizationNamed("kims-gym");
    AppTheme theme = themes::themeForEdition(MovaraAppId::RAVELIN);
    theme.icon = first;
    organization.theme = theme;
    ASSERT_EQ(failureCode(functions::createOrganization(organization, true, "task-logo")), "");

    const Json stored_ = stored("Organizations/kims-gym");
    EXPECT_EQ(stored_["theme"]["icon"], first);
    EXPECT_EQ(stored_["creatorUid"], *uploader.m_uid);
    EXPECT_EQ(stored("Users/" + *uploader.m_uid)["isCoach"], true);
    EXPECT_EQ(stored("AiAssistantTasks/task-logo")["progress"], 1.0);
    EXPECT_EQ(routineCount("kims-gym"), catalogueRoutines());
}

TEST_F(OrganizationWithLogoTest, TheTeamFollowsTheCoachesOfTheNewOrganisationWithItsFounder)
{
    const std::string founder = signUp("kim@example.com");
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("kims-gym"), false, "task-team")), "");
    std::vector<std::vector<std::string>> lists;
    auto listener = firestore::listenCoaches("kims-gym", [&](const std::vector<User> &coaches) {
        std::vector<std::string> uids;
        for (const auto &coach : coaches)
            uids.push_back(coach.uid);
        lists.push_back(uids);
    });
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return !lists.empty(); }));
    EXPECT_EQ(lists.back(), std::vector<std::string>{founder});
    EXPECT_EQ(stored("Organizations/kims-gym")["creatorUid"], founder) << "the owner mark names the founder";
    listener->cancel();
}

TEST_F(OrganizationFunctionsTest, ACoachImportsTheChosenKindsOnceHoweverOftenAndNobodyElseDoes)
{
    const std::string founder = signUp("kim@example.com");
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("yoga-studio"), false, "task-1")), "");
    ASSERT_TRUE(routine("yoga-studio-" + catalogueRoutineId()).is_null());

    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(failureCode(functions::createOrganizationExampleContent("yoga-studio", "mallory", {"routines", "presets"})), "")
            << "run " << run;
    EXPECT_EQ(routineCount("yoga-studio"), catalogueRoutines()) << "a second run writes the same copies again";
    const Json copied = preset("yoga-studio-" + cataloguePresetId());
    ASSERT_FALSE(copied.is_null());
    EXPECT_EQ(copied["createdBy"], founder) << "in the session's name, not the one the App sent";
    EXPECT_TRUE(lectureTitles("yoga-studio", founder).empty()) << "only the kinds asked for";

    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(failureCode(functions::createOrganizationExampleContent("yoga-studio", founder,
                                                                        {"lectures", "assessmentForms", "schedules"})),
                  "");
    const std::set<std::string> lectures = lectureTitles("yoga-studio", founder);
    EXPECT_EQ(lectures.size(), 3u) << "a second run writes the same lectures again";
    EXPECT_TRUE(lectures.count("Progressive overload in plain words"));
    EXPECT_EQ(formTitles("yoga-studio"), std::vector<std::string>{"New Client Intake"});
    EXPECT_EQ(templateIds("yoga-studio").size(), Json::parse(backend::catalogue::builtInCatalogueText())["schedules"].size());

    EXPECT_EQ(failureCode(functions::createOrganizationExampleContent("yoga-studio", founder, {})), "invalid-argument");
    EXPECT_EQ(failureCode(functions::createOrganizationExampleContent("yoga-studio", founder, {"routines", "secrets"})),
              "invalid-argument");

    signUp("owen@example.com");
    EXPECT_EQ(failureCode(functions::createOrganizationExampleContent("yoga-studio", founder, {"routines"})),
              "permission-denied");
}

TEST_F(OrganizationFunctionsTest, ANewOrganisationHasItsDemoClientsWithTheSwitchOnAndNoneWithItOff)
{
    const std::string founder = signUp("kim@example.com");
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("yoga-studio"), true, "task-1")), "");
    // The coach's clients list, as the clients page reads it.
    const auto clientNames = [this](const std::string &organizationId) {
        std::set<std::string> names;
        for (const Json &row : relationalRows("ListUsersPaginated", {{"organizationId", organizationId}, {"limit", 50}, {"offset", 0}},
                                              "users"))
            names.insert(row.value("username", std::string()));
        return names;
    };
    EXPECT_EQ(clientNames("yoga-studio"), (std::set<std::string>{"Jonas Demo", "Lea Demo", "Mia Demo"}));
    const Json mia = stored("Users/yoga-studio-demo-client-mia");
    EXPECT_EQ(mia["coachUid"], founder) << "the founder coaches them";
    EXPECT_EQ(mia["isClient"], true);
    EXPECT_EQ(mia["organizationId"], "yoga-studio");

    // Written once: a demo client the coach renamed stays renamed, and none is added twice.
    std::optional<size_t> again;
    backend.run<Json>(
        [&] {
            backend.documents().commitAsServer(
                {{backend::DocumentWrite::Kind::set, "Users/yoga-studio-demo-client-mia", Json{{"username", "Mia Berg"}}, true}});
            return Json(backend::catalogue::copyDemoClients(backend.documents(), "yoga-studio", founder, 0));
        },
        [&](const Json &count) { again = count.get<size_t>(); }, [&](const backend::BackendError &) { again = 99; });
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return again.has_value(); }));
    EXPECT_EQ(*again, 0u);
    EXPECT_EQ(clientNames("yoga-studio"), (std::set<std::string>{"Jonas Demo", "Lea Demo", "Mia Berg"}));

    signUp("owen@example.com");
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("pilates-place"), false, "task-2")), "");
    EXPECT_TRUE(clientNames("pilates-place").empty()) << "the switch off brings no demo clients";
}

TEST_F(OrganizationFunctionsTest, TheInfoLandingPageTemplatesPrescriptionsAndProgramsLandWhereTheCoachReadsThem)
{
    const std::string founder = signUp("kim@example.com");
    ASSERT_EQ(failureCode(functions::createOrganization(organizationNamed("yoga-studio"), false, "task-1")), "");
    const std::vector<std::string> kinds{"organizationInfo", "landingPage", "exerciseTemplates", "prescriptions", "programs"};
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(failureCode(functions::createOrganizationExampleContent("yoga-studio", founder, kinds)), "") << "run " << run;

    // The basic information of the landing page editor; the organisation keeps its name.
    const Organization organization = Organization::fromJson(stored("Organizations/yoga-studio"));
    EXPECT_EQ(organization.name, "Yoga Studio");
    EXPECT_FALSE(organization.descriptions.value_or("").empty());
    EXPECT_FALSE(organization.tags.value_or(std::vector<std::string>{}).empty());

    const OrganizationLandingPage landing = OrganizationLandingPage::fromJson(stored("OrganizationLandingPages/yoga-studio"));
    ASSERT_TRUE(landing.services);
    EXPECT_EQ(landing.services->tiers.size(), 2u);
    EXPECT_TRUE(landing.testimonials);

    // The exercise templates and the prescriptions as the App's library pages map their rows.
    const Json templates = relationalRows("ListExerciseTemplates", {{"organizationId", "yoga-studio"}}, "exerciseTemplates");
    ASSERT_FALSE(templates.empty());
    std::set<std::string> presets;
    for (const Json &row : templates) {
        const auto exercise = dataconnect::mapExerciseTemplateFromDataConnect(row);
        ASSERT_TRUE(exercise && *exercise) << row.dump();
        EXPECT_EQ((*exercise)->name, row.value("name", std::string()));
        presets.insert(row.value("presetId", std::string()));
    }
    EXPECT_EQ(presets.size(), templates.size()) << "one template per exercise, each once however often imported";
    std::set<std::string> prescriptions;
    for (const Json &row : relationalRows("ListPrescriptions", {{"organizationId", "yoga-studio"}}, "prescriptions"))
        prescriptions.insert(dataconnect::mapPrescriptionFromDataConnect(row).name.value_or(""));
    EXPECT_EQ(prescriptions, (std::set<std::string>{"Endurance 2 x 15-20", "Hypertrophy 3 x 8-12", "Strength 5 x 3-5"}));

    // The programs: the organisation's copies, naming the catalogue's schedules unless those are copied too.
    const Json catalogue = Json::parse(backend::catalogue::builtInCatalogueText());
    const std::string programId = catalogue["programs"][0]["id"];
    const std::string scheduleId = catalogue["programs"][0]["scheduleIds"][0];
    Program program = Program::fromJson(stored("Programs/yoga-studio-" + programId));
    EXPECT_EQ(program.organizationId, "yoga-studio");
    EXPECT_EQ(program.creatorUid, founder);
    ASSERT_TRUE(program.scheduleIds && !program.scheduleIds->empty());
    EXPECT_EQ(program.scheduleIds->front(), scheduleId);
    ASSERT_EQ(failureCode(functions::createOrganizationExampleContent("yoga-studio", founder, {"programs", "schedules"})), "");
    program = Program::fromJson(stored("Programs/yoga-studio-" + programId));
    EXPECT_EQ(program.scheduleIds->front(), "yoga-studio-" + scheduleId);
    EXPECT_TRUE(templateIds("yoga-studio").count("yoga-studio-" + scheduleId)) << "the schedule it names is there";
    EXPECT_EQ(failureCode(DocumentDatabase(appMessenger).doc("Programs/yoga-studio-" + programId).get()), "")
        << "the coach reads the copy";
}

} // namespace
