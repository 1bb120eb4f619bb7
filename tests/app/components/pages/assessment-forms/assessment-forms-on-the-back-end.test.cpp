// The assessment forms over the embedded back end: a coach builds a template with every kind of question,
// a client fills it twice, the coach finds two submissions, views one by its id and deletes it, and a
// coach of another organisation sees none of them. The person who sent a form with only a name and an
// e-mail is looked up by that e-mail for the coach of the form's organisation alone.
#include "app/blocs/relational-signed-in-fixture.h"

#include "api/dataconnect/assessment-forms-db-dataconnect.h"
#include "api/firestore/content.h"
#include "api/firestore/users.h"
#include "backend/dataconnect/relational-store.h"
#include "embedding/standard-method-codec.h"
#include "blocs/assessment-form.state.h"
#include "components/pages/assessment-forms/assessment-form-edit-page.view-model.h"
#include "components/pages/assessment-forms/assessment-form-page.view-model.h"
#include "components/pages/assessment-forms/assessment-form.list-model.h"
#include "components/pages/assessment-forms/coaching-automation-page.view-model.h"
#include "components/pages/assessment-forms/user-assessment-form-page.view-model.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/pages/home-page/assessment-form-button.view-model.h"
#include "components/shared/lists/lazy-list.view-model.h"

#include <set>

namespace movara::assessments {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::failureOf;
using movara::test_support::settled;
using movara::test_support::waitUntil;

class AgreeingAssessmentFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

class AssessmentFormsOnTheBackEnd : public movara::test_support::RelationalSignedInTest {
protected:
    AgreeingAssessmentFeedback feedback;
    int errors = 0;
    int closes = 0;

    void TearDown() override
    {
        AssessmentFormState::reset();
        RelationalSignedInTest::TearDown();
    }

    AssessmentFormsServices services()
    {
        AssessmentFormsServices s;
        s.templates = [] { return AssessmentFormState::instance().assessmentForms(); };
        s.saveTemplate = [](const AssessmentFormTemplate &t) { return AssessmentFormState::instance().save(t); };
        s.emptyTemplate = &AssessmentFormTemplate::empty;
        // The coach's editing: a title and one question of each kind, then Save.
        s.openEditor = [](const AssessmentFormTemplate &t) {
            std::optional<AssessmentFormTemplate> saved;
            AssessmentFormEditPageViewModel editor(t, [&saved](const AssessmentFormTemplate &edited) { saved = edited; });
            editor.setTitle("Intake");
            for (const char *type : {"text", "radio", "checkbox", "equipment"})
                editor.addQuestion(type);
            editor.save();
            return QtFuture::makeReadyFuture(saved);
        };
        s.fetchSubmissions = &dataconnect::fetchAssessmentFormSubmissionsPaginatedDataConnect;
        s.searchSubmissions = &dataconnect::searchAssessmentFormSubmissionsPaginatedDataConnect;
        s.deleteSubmission = &dataconnect::deleteAssessmentFormSubmissionDataConnect;
        s.fetchSubmission = &dataconnect::fetchAssessmentFormSubmissionDataConnect;
        s.saveAssessmentForm = [](const Json &form) { return UsersState::instance().saveAssessmentForm(form); };
        s.getUser = [](const std::optional<std::string> &uid, const std::optional<std::string> &email) {
            return UsersState::instance().getUser(uid, email);
        };
        s.viewerIsCoach = [this] { return authState().isCoach(); };
        s.confirm = [](const QString &, const QString &) { return QtFuture::makeReadyFuture(true); };
        s.showError = [this] { ++errors; };
        s.close = [this] { ++closes; };
        s.listFeedback = &feedback;
        s.nowMs = [] { return int64_t(1700000000000); };
        return s;
    }

    /// The signed-in client's home card over the stored assignments; the forms it opens land in opened.
    AssessmentFormButtonViewModel::Services homeCard(std::vector<Json> &opened)
    {
        return {.uid = [this] { return authState().uid(); },
                .listenAssignedAssessmentForms = &firestore::listenAssignedAssessmentForms,
                .openForm = [&opened](const Json &form) { opened.push_back(form); }};
    }

    void signInAgain(const std::string &email)
    {
        settled(connection.auth().signOut());
        ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
        AssessmentFormState::reset();
        settled(connection.auth().signIn(email, "secret-password-1"));
        ASSERT_TRUE(waitUntil([&] { return authState().hasUser() && OrganizationState::instance().organizationId(); }));
    }

    void signOut()
    {
        settled(connection.auth().signOut());
        ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
        AssessmentFormState::reset();
    }

    /// Stores a submission of org1 as a form sent from outside the App would arrive: a name and an e-mail,
    /// no user id.
    void storeSubmissionFrom(const std::string &id, const std::string &name, const std::string &email)
    {
        bool done = false;
        backend.run<int>(
            [this, id, name, email] {
                auto insert = backend.relational().database().prepared(
                    "INSERT INTO \"assessmentFormSubmissions\" (\"id\", \"organizationId\", \"title\", \"name\", \"email\", "
                    "\"form\") VALUES (?, 'org1', 'Intake', ?, ?, '[]')");
                insert->bind(id).bind(name).bind(email).step();
                return 0;
            },
            [&done](int) { done = true; }, [&done](const backend::BackendError &) { done = true; });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }

    static std::string lookupRefusal(const std::string &email)
    {
        return failureOf<embedding::PlatformException>(firestore::fetchUserByEmail(email)).code();
    }

    std::vector<std::string> resultIds(DataConnectLazyListViewModel &list)
    {
        settled(list.refresh());
        std::vector<std::string> ids;
        for (const ListRow &row : list.items())
            ids.push_back(row.id.toStdString());
        return ids;
    }
};

TEST_F(AssessmentFormsOnTheBackEnd, ACoachReadsWhatAClientFilledTwice)
{
    const std::string coach = signInCoach("cora@example.com", "org1");
    (void)coach;
    CoachingAutomationPageViewModel automation(services());
    automation.createAssessment();
    ASSERT_TRUE(waitUntil([&] { return automation.templates().size() == 1; }));
    EXPECT_EQ(errors, 0);
    const auto stored = settled(dataconnect::fetchAssessmentFormTemplatesDataConnect());
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_TRUE(stored[0].form);
    ASSERT_EQ(stored[0].form->size(), 4u);
    const Json templateJson = stored[0].toJson();

    // The form is assigned to the client, whose home card opens it; the client fills it twice, with
    // different answers.
    settled(connection.auth().signOut());
    ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
    const std::string client = signInMember("cleo@example.com", {{"username", "Cleo"}});
    serverSet("Users/" + client + "/AssessmentForms/" + templateJson["id"].get<std::string>(), templateJson);
    std::vector<Json> opened;
    AssessmentFormButtonViewModel card(homeCard(opened));
    ASSERT_TRUE(waitUntil([&] { return card.hasForm(); }));
    EXPECT_EQ(card.title(), "Intake");
    for (const char *answer : {"Strength", "Mobility"}) {
        card.start();
        ASSERT_FALSE(opened.empty()) << "the card opens the assigned form";
        UserAssessmentFormPageViewModel page(services(), opened.back());
        page.form()->setText(0, answer);
        page.form()->toggleEquipment(3, "Dumbbells");
        const int before = closes;
        page.done();
        ASSERT_TRUE(waitUntil([&] { return closes == before + 1 || errors > 0; }));
    }
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(errors, 0);

    // Back as the coach: two submissions of the one template, oldest first.
    signInAgain("cora@example.com");
    CoachingAutomationPageViewModel results(services());
    const std::vector<std::string> ids = resultIds(*results.results());
    ASSERT_EQ(ids.size(), 2u) << "a second filling does not replace the first";
    EXPECT_NE(ids[0], ids[1]);
    const auto first = settled(dataconnect::fetchAssessmentFormSubmissionDataConnect(ids[0]));
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["templateId"], templateJson["id"]);
    EXPECT_EQ((*first)["submittedBy"], client) << "the signed-in client is the submitter";
    EXPECT_EQ((*first)["status"], "user_completed");
    const auto second = settled(dataconnect::fetchAssessmentFormSubmissionDataConnect(ids[1]));
    ASSERT_TRUE(second);
    const std::set<std::string> answers{(*first)["form"][0].value("value", ""), (*second)["form"][0].value("value", "")};
    EXPECT_EQ(answers, (std::set<std::string>{"Strength", "Mobility"})) << "each filling keeps its own answers";
    EXPECT_EQ((*first)["form"][3]["equipment"], Json::array({"Dumbbells", "Dumbbells or Kettlebells"}));

    // A lead's "View Results" opens the submission by its id, read-only under its header.
    std::vector<std::string> openedSubmissions;
    coaching::MembersServices members;
    members.getAssessmentForm = [](const std::string &id) { return AssessmentFormState::instance().get(id); };
    members.openAssessmentSubmission = [&openedSubmissions](const std::string &id) { openedSubmissions.push_back(id); };
    CoachingLead lead;
    lead.assessmentId = templateJson["id"].get<std::string>();
    lead.assessmentSubmissionId = ids[0];
    coaching::LeadDetailsDialogViewModel leadDialog(lead, members);
    ASSERT_TRUE(waitUntil([&] { return leadDialog.canViewResults(); }));
    EXPECT_EQ(leadDialog.formTitle(), "Intake");
    leadDialog.viewResults();
    ASSERT_EQ(openedSubmissions, std::vector<std::string>{ids[0]});
    AssessmentFormPageViewModel viewed(services(), std::nullopt, openedSubmissions[0], false);
    ASSERT_TRUE(waitUntil([&] { return !viewed.isLoading(); }));
    ASSERT_TRUE(viewed.form());
    EXPECT_TRUE(viewed.form()->readOnly());
    EXPECT_EQ(viewed.form()->data(viewed.form()->index(0), AssessmentFormModel::TextValueRole).toString().toStdString(),
              (*first)["form"][0].value("value", ""));
    ASSERT_TRUE(waitUntil([&] { return viewed.headerVisible(); }));
    EXPECT_EQ(viewed.headerName(), "Cleo");

    // Deleting one leaves the other after the reload.
    results.results()->triggerAction(0, 1);
    ASSERT_TRUE(waitUntil([&] { return results.results()->items().size() == 1 && !results.results()->isLoading(); }));
    EXPECT_EQ(resultIds(*results.results()), std::vector<std::string>{ids[1]});

    // A coach of another organisation sees none of it.
    settled(connection.auth().signOut());
    ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
    AssessmentFormState::reset();
    signInCoach("owen@example.com", "org2");
    CoachingAutomationPageViewModel other(services());
    EXPECT_TRUE(resultIds(*other.results()).empty());
    EXPECT_FALSE(settled(dataconnect::fetchAssessmentFormSubmissionDataConnect(ids[1])));
    EXPECT_TRUE(settled(dataconnect::fetchAssessmentFormTemplatesDataConnect()).empty());
}

TEST_F(AssessmentFormsOnTheBackEnd, AFormACoachAssignsReachesTheClientsHomeTabAndIsCompletedThere)
{
    const std::string client = signInMember("cleo@example.com", {{"username", "Cleo"}});
    signOut();
    const std::string coach = signInCoach("cora@example.com", "org1");
    QStringList successes;
    AssessmentFormsServices coaching = services();
    coaching.pickClients = [client] { return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>({client})); };
    coaching.assignForm = &firestore::assignAssessmentForm;
    coaching.signedInUid = [this] { return authState().uid(); };
    coaching.newId = [] { return std::string("cleo-intake"); };
    coaching.showSuccess = [&successes](const QString &text) { successes << text; };
    coaching.logSevere = [](const std::string &m) { ADD_FAILURE() << m; };
    CoachingAutomationPageViewModel automation(coaching);
    automation.createAssessment();
    ASSERT_TRUE(waitUntil([&] { return automation.templates().size() == 1; }));
    automation.assignAssessment(0);
    ASSERT_TRUE(waitUntil([&] { return !successes.isEmpty() || errors > 0; }));
    EXPECT_EQ(successes, QStringList{"Assigned to 1 client"});
    EXPECT_EQ(errors, 0);

    signOut();
    signInCoach("owen@example.com", "org2");
    EXPECT_EQ(failureOf<embedding::PlatformException>(firestore::assignAssessmentForm(client, Json{{"id", "x"}})).code(),
              "permission-denied")
        << "a coach of another organisation gives the client nothing";

    signInAgain("cleo@example.com");
    std::vector<Json> opened;
    AssessmentFormButtonViewModel card(homeCard(opened));
    ASSERT_TRUE(waitUntil([&] { return card.hasForm(); }));
    EXPECT_EQ(card.title(), "Intake");
    EXPECT_FALSE(card.isCompleted());
    card.start();
    ASSERT_EQ(opened.size(), 1u);
    AssessmentFormsServices filling = services();
    filling.markAssignmentCompleted = [this](const std::string &id) {
        return firestore::markAssignedAssessmentFormCompleted(*authState().uid(), id, 1700000000000);
    };
    UserAssessmentFormPageViewModel page(filling, opened[0]);
    page.form()->setText(0, "Strength");
    page.done();
    ASSERT_TRUE(waitUntil([&] { return closes == 1 || errors > 0; }));
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(waitUntil([&] { return card.isCompleted(); })) << "the home tab's chip says Completed";
    EXPECT_EQ(card.title(), "Intake");

    signInAgain("cora@example.com");
    const auto submission = settled(dataconnect::fetchAssessmentFormSubmissionDataConnect("cleo-intake"));
    ASSERT_TRUE(submission) << "stored under the assignment's id";
    EXPECT_EQ((*submission)["assignedTo"], client);
    EXPECT_EQ((*submission)["assignedBy"], coach);
    EXPECT_EQ((*submission)["submittedBy"], client);
    EXPECT_EQ((*submission)["status"], "user_completed");
    EXPECT_EQ((*submission)["form"][0]["value"], "Strength");
}

TEST_F(AssessmentFormsOnTheBackEnd, TheSenderOfAFormIsLookedUpByEMailOnlyForACoachOfItsOrganisation)
{
    const std::string nina = signInMember("nina@example.com", {{"username", "Nina"}});
    storeSubmissionFrom("sent-by-nina", "N. Example", "nina@example.com");
    signOut();
    signInMember("cleo@example.com", {{"username", "Cleo"}});
    EXPECT_EQ(lookupRefusal("nina@example.com"), "permission-denied") << "a client of the organisation";
    EXPECT_EQ(settled(firestore::fetchUserByEmail("cleo@example.com"))->uid, authState().uid()) << "the own address";
    signOut();

    signInCoach("owen@example.com", "org2");
    EXPECT_EQ(lookupRefusal("nina@example.com"), "permission-denied") << "a coach of another organisation";
    signOut();

    signInCoach("cora@example.com", "org1");
    const auto found = settled(firestore::fetchUserByEmail("nina@example.com"));
    ASSERT_TRUE(found) << "the coach of the submission's organisation";
    EXPECT_EQ(found->uid, nina);
    EXPECT_EQ(lookupRefusal("cleo@example.com"), "permission-denied") << "an address no form of the organisation names";

    // Viewed from the results, the header names the user found and offers no invitation.
    AssessmentFormPageViewModel viewed(services(), std::nullopt, std::string("sent-by-nina"), false);
    ASSERT_TRUE(waitUntil([&] { return !viewed.isLoading() && viewed.headerName() == "Nina"; }));
    EXPECT_FALSE(viewed.showInvite());
    EXPECT_EQ(viewed.headerEmail(), "nina@example.com");
}

} // namespace
} // namespace movara::assessments
