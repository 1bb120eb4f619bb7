// The members page's tables, their cells and row actions, the lead dialog and the invitation dialogs.
#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/archived-clients-tab.h"
#include "components/pages/coach-dashboard/clients-tab.h"
#include "components/pages/coach-dashboard/leads-tab.h"
#include "components/pages/coach-dashboard/member-cells.h"
#include "components/pages/coach-dashboard/member-dialogs.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "support/event-loop.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;

User memberWith(const std::optional<std::string> &username, const std::optional<std::string> &email,
                std::optional<int64_t> signup = std::nullopt, std::optional<int64_t> update = std::nullopt)
{
    User user;
    user.uid = "u1";
    user.username = username;
    user.email = email;
    user.signupDate = signup;
    user.updateDate = update;
    return user;
}

QString localTime(int64_t epochMs)
{
    return QDateTime::fromMSecsSinceEpoch(epochMs).toString("dd.MM.yyyy HH:mm");
}

TEST(MemberCells, NameFallsBackToTheEmailThenUnknownAndTheDateToTheLastChange)
{
    EXPECT_EQ(memberNameText(memberWith("Anna", "anna@example.com")), "Anna");
    EXPECT_EQ(memberNameText(memberWith(std::nullopt, "anna@example.com")), "anna@example.com");
    EXPECT_EQ(memberNameText(memberWith(std::nullopt, std::nullopt)), "Unknown");
    EXPECT_EQ(memberEmailText(memberWith("Anna", std::nullopt)), "-");

    const int64_t signup = 1'700'000'000'000;
    const int64_t update = 1'710'000'000'000;
    EXPECT_EQ(memberDateText(memberWith("Anna", std::nullopt, signup, update)), localTime(update));
    EXPECT_EQ(memberDateText(memberWith("Anna", std::nullopt, signup)), localTime(signup));
    EXPECT_EQ(memberDateText(memberWith("Anna", std::nullopt)), "-");

    const ListRow own = memberRow(memberWith("Kim", std::nullopt), std::string("u1"));
    EXPECT_EQ(own.cells[0].toMap()["chips"].toList().size(), 1);
    EXPECT_EQ(own.cells[0].toMap()["chips"].toList()[0].toMap()["label"], "YOU");
    EXPECT_TRUE(memberRow(memberWith("Kim", std::nullopt), std::string("u2")).cells[0].toMap()["chips"].toList().isEmpty());
}

struct LeadCase {
    const char *name;
    CoachingLead lead;
    QStringList chips;
    QString email;
    QString dialogTitle;
};

CoachingLead leadOf(std::optional<std::string> email, std::optional<std::string> submission, std::optional<std::string> type)
{
    CoachingLead lead;
    lead.id = "l1";
    lead.email = std::move(email);
    lead.assessmentSubmissionId = std::move(submission);
    lead.type = std::move(type);
    return lead;
}

class LeadCells : public ::testing::TestWithParam<LeadCase> {};

TEST_P(LeadCells, TellTheKindWithTheTypeAndFallBackWithoutAnEmail)
{
    const LeadCase &c = GetParam();
    const ListRow row = leadRow(c.lead);
    QStringList chips;
    for (const QVariant &chip : row.cells[0].toMap()["chips"].toList())
        chips.append(chip.toMap()["label"].toString());
    EXPECT_EQ(chips, c.chips);
    EXPECT_EQ(row.cells[0].toMap()["text"], c.email);
    EXPECT_EQ(row.cells[1].toMap()["text"], "-") << "no message";
    EXPECT_EQ(row.cells[2], "-") << "no creation time";
    LeadDetailsDialogViewModel dialog(c.lead, {});
    EXPECT_EQ(dialog.title(), c.dialogTitle);
}

INSTANTIATE_TEST_SUITE_P(
    , LeadCells,
    ::testing::Values(LeadCase{"assessment", leadOf("a@x.io", "s1", "coaching"), {"Assessment Form", "coaching"}, "a@x.io", "a@x.io"},
                      LeadCase{"contact", leadOf("c@x.io", std::nullopt, std::nullopt), {"Contact Form"}, "c@x.io", "c@x.io"},
                      LeadCase{"noEmail", leadOf(std::nullopt, std::nullopt, "call"), {"Contact Form", "call"}, "No email",
                               "Lead Details"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LeadDetails, OnlyAnAssessmentLeadOffersItsResultsOnceItsFormHasLoaded)
{
    MembersServices services;
    std::optional<QPromise<std::optional<AssessmentFormTemplate>>> pending;
    pending.emplace();
    pending->start();
    services.getAssessmentForm = [&](const std::string &) { return pending->future(); };
    std::vector<std::string> opened;
    services.openAssessmentSubmission = [&](const std::string &id) { opened.push_back(id); };

    CoachingLead assessment = leadOf("a@x.io", "s1", std::nullopt);
    assessment.assessmentId = "form1";
    LeadDetailsDialogViewModel loading(assessment, services);
    EXPECT_TRUE(loading.loading());
    EXPECT_FALSE(loading.canViewResults());
    AssessmentFormTemplate form;
    pending->addResult(std::optional<AssessmentFormTemplate>(form));
    pending->finish();
    drainEvents();
    EXPECT_EQ(loading.formTitle(), "Untitled Form");
    EXPECT_TRUE(loading.canViewResults());
    loading.viewResults();
    EXPECT_EQ(opened, std::vector<std::string>{"s1"});

    // Without the template's id nothing is loaded: no form title, yet the results can be opened.
    LeadDetailsDialogViewModel withoutTemplate(leadOf("a@x.io", "s2", std::nullopt), services);
    EXPECT_TRUE(withoutTemplate.canViewResults());
    EXPECT_TRUE(withoutTemplate.formTitle().isEmpty());

    LeadDetailsDialogViewModel contact(leadOf("c@x.io", std::nullopt, std::nullopt), services);
    EXPECT_FALSE(contact.isAssessment());
    EXPECT_FALSE(contact.canViewResults());
    EXPECT_TRUE(contact.details().isEmpty()) << "without type, message and time only the kind shows";
}

struct InviteFormCase {
    const char *name;
    const char *email;
    const char *username;
    QString emailError;
    QString nameError;
};

class InviteForm : public ::testing::TestWithParam<InviteFormCase> {};

TEST_P(InviteForm, KeepsInvalidInputFromTheCreator)
{
    const InviteFormCase &c = GetParam();
    int calls = 0;
    CreateMemberDialogViewModel dialog([&](auto &&...) {
        ++calls;
        return QtFuture::makeReadyFuture(std::optional<Json>());
    });
    bool closed = false;
    QObject::connect(&dialog, &CreateMemberDialogViewModel::closeRequested, [&] { closed = true; });
    dialog.setEmail(c.email);
    dialog.setName(c.username);
    dialog.submit();
    EXPECT_EQ(dialog.emailError(), c.emailError);
    EXPECT_EQ(dialog.nameError(), c.nameError);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(closed);
}

INSTANTIATE_TEST_SUITE_P(
    , InviteForm,
    ::testing::Values(InviteFormCase{"empty", "", "", "This field is required", "This field is required"},
                      InviteFormCase{"unfinishedAddress", "anna@", "Anna", "Please enter a valid email address", ""},
                      InviteFormCase{"twoLetterName", "anna@example.com", "An", "", "Name must be at least 3 characters"},
                      InviteFormCase{"spaceInAddress", "an na@example.com", "Anna", "Please enter a valid email address", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InviteDialog, PrefilledFieldsSubmitAtOnceWithTheMailBoxAsTicked)
{
    std::vector<std::tuple<std::string, std::string, bool>> sent;
    const auto create = [&](const std::string &email, const std::string &name, bool sendEmail) {
        sent.emplace_back(email, name, sendEmail);
        return QtFuture::makeReadyFuture(std::optional<Json>(Json{{"inviteLink", "movara://link"}}));
    };
    CreateMemberDialogViewModel prefilled(create, "lea@example.com", "Lea");
    QStringList results;
    QObject::connect(&prefilled, &CreateMemberDialogViewModel::invited,
                     [&](const QString &link, const QString &email, const QString &uid) { results << link << email << uid; });
    prefilled.toggleSendEmail();
    prefilled.submit();
    drainEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_tuple(std::string("lea@example.com"), std::string("Lea"), false));
    EXPECT_EQ(results, (QStringList{"movara://link", "lea@example.com", ""})) << "an answer without \"uid\"";

    InviteSuccessDialogViewModel withoutUid("movara://link", "lea@example.com", "", {}, {});
    EXPECT_FALSE(withoutUid.canViewClient()) << "only \"Done\"";
    EXPECT_EQ(withoutUid.message(),
              "An invitation has been sent to lea@example.com. You can also share this link directly:");
}

TEST(InviteDialog, AnAccountThatExistedIsToldAsAskedOrAsAMemberWithoutALink)
{
    struct Case {
        Json answer;
        QStringList results;
        QString message;
    };
    const Case cases[] = {
        {Json{{"invitationId", "org1_lea"}}, {"", "lea@example.com", ""},
         "lea@example.com already has an account: they join your organization once they accept the invitation."},
        {Json{{"uid", "lea-uid"}}, {"", "lea@example.com", "lea-uid"}, "lea@example.com is a member of your organization already."},
        {Json::object(), {}, ""},
    };
    for (const Case &c : cases) {
        CreateMemberDialogViewModel dialog(
            [&](auto &&...) { return QtFuture::makeReadyFuture(std::optional<Json>(c.answer)); }, "lea@example.com", "Lea");
        QStringList results;
        QObject::connect(&dialog, &CreateMemberDialogViewModel::invited,
                         [&](const QString &link, const QString &email, const QString &uid) { results << link << email << uid; });
        dialog.submit();
        drainEvents();
        EXPECT_EQ(results, c.results) << c.answer.dump();
        if (results.isEmpty())
            continue;
        InviteSuccessDialogViewModel result(results[0], results[1], results[2], {}, {});
        EXPECT_FALSE(result.hasLink());
        EXPECT_EQ(result.message(), c.message);
    }
}

TEST(InviteDialog, CopyingTwiceKeepsTheMarkAndTheSameTextAndViewClientClosesFirst)
{
    QStringList copied;
    std::vector<std::string> log;
    InviteSuccessDialogViewModel dialog("movara://link", "lea@example.com", "new-uid",
                                        [&](const QString &text) { copied << text; },
                                        [&](const std::string &uid) { log.push_back("open " + uid); });
    QObject::connect(&dialog, &InviteSuccessDialogViewModel::closeRequested, [&] { log.push_back("close"); });
    EXPECT_FALSE(dialog.copied());
    dialog.copy();
    dialog.copy();
    EXPECT_TRUE(dialog.copied());
    EXPECT_EQ(copied, (QStringList{"movara://link", "movara://link"}));
    dialog.viewClient();
    EXPECT_EQ(log, (std::vector<std::string>{"close", "open new-uid"}));
}

/// The tabs over services of the test's making, with the App's dialogs on a stack of their own.
class MemberTabsTest : public ::testing::Test {
protected:
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    SnackbarHost snackbars;
    KitListFeedback feedback{dialogs, snackbars};
    std::vector<std::string> log;
    std::vector<User> clients;
    std::exception_ptr archiveFailure;
    int clientPages = 0;

    MembersServices services()
    {
        MembersServices s;
        s.clients.fetch = [this](int64_t, int64_t, bool, const std::optional<std::string> &) {
            ++clientPages;
            UserPage page;
            page.items = clients;
            page.totalCount = int64_t(clients.size());
            return QtFuture::makeReadyFuture(page);
        };
        s.clients.search = [](auto &&...) { return QtFuture::makeReadyFuture(UserPage{}); };
        s.archived = s.coaches = s.clients;
        s.archiveUser = [this](const std::string &uid) {
            log.push_back("archive " + uid);
            if (archiveFailure)
                return QtFuture::makeExceptionalFuture<void>(archiveFailure);
            return QtFuture::makeReadyFuture();
        };
        s.openClient = [this](const std::string &uid) { log.push_back("open " + uid); };
        s.print = [this](const std::string &line) { log.push_back("print " + line); };
        s.signedInUid = [] { return std::optional<std::string>("coach-1"); };
        s.isCoach = [] { return true; };
        s.dialogs = &dialogs;
        s.snackbars = &snackbars;
        s.listFeedback = &feedback;
        return s;
    }
    QString topMessage() const { return stack.data(stack.index(stack.count() - 1), DialogStack::MessageRole).toString(); }
    QString topTitle() const { return stack.data(stack.index(stack.count() - 1), DialogStack::TitleRole).toString(); }
    void confirmTop()
    {
        stack.close(stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(), true);
        drainEvents();
    }
};

TEST_F(MemberTabsTest, ArchivingAClientAsksReloadsAndSaysSoAndAFailureReloadsNothing)
{
    clients = {memberWith("Cleo", "cleo@example.com")};
    RefreshCounter refresh;
    ClientsTabViewModel tab(services(), {}, refresh);
    drainEvents();
    ASSERT_EQ(tab.list()->items().size(), 1u);
    EXPECT_EQ(tab.list()->actionLabels(), (QStringList{"View User", "Archive User"}));
    const int pagesBefore = clientPages;

    tab.list()->triggerAction(0, 1);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Archive User?");
    EXPECT_EQ(topMessage(), "The user will be hidden from the client list");
    confirmTop();
    drainEvents();
    EXPECT_EQ(log, std::vector<std::string>{"archive u1"});
    EXPECT_EQ(refresh.value(), 1);
    EXPECT_GT(clientPages, pagesBefore) << "reloaded from the first page";
    EXPECT_EQ(snackbars.message(), "Client successfully archived");

    log.clear();
    archiveFailure = std::make_exception_ptr(std::runtime_error("permission-denied"));
    tab.list()->triggerAction(0, 1);
    confirmTop();
    drainEvents();
    EXPECT_EQ(refresh.value(), 1) << "a failed archive reloads nothing";
    EXPECT_EQ(log, (std::vector<std::string>{"archive u1", "print Error archiving user: permission-denied"}));
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topMessage(), "Error archiving user");
}

TEST_F(MemberTabsTest, ATapOpensTheClientOrHandsItToThePickerAndRowsWithoutActionsHaveNoMenu)
{
    clients = {memberWith("Cleo", "cleo@example.com")};
    RefreshCounter refresh;
    ClientsTabViewModel page(services(), {}, refresh);
    drainEvents();
    page.list()->tapRow(0);
    EXPECT_EQ(log, std::vector<std::string>{"open u1"});

    std::vector<std::string> picked;
    ClientsTabViewModel picker(services(), {.onMemberSelected = [&](const User &user) { picked.push_back(user.uid); },
                                       .showActions = false},
                          refresh);
    drainEvents();
    EXPECT_TRUE(picker.list()->actionLabels().isEmpty());
    picker.list()->tapRow(0);
    EXPECT_EQ(picked, std::vector<std::string>{"u1"});
    EXPECT_EQ(log.size(), 1u) << "a picker's tap opens nothing";
}

TEST_F(MemberTabsTest, TheArchiveHasNoTicksAndOnlyRestoresAndLeadsOpenNewestFirst)
{
    ArchivedClientsTabViewModel archived(services());
    EXPECT_EQ(archived.list()->actionLabels(), QStringList{"Unarchive User"});
    EXPECT_FALSE(archived.list()->showRowCheckboxes());
    EXPECT_EQ(archived.list()->listTitle(), "Archived");

    std::vector<bool> asked;
    MembersServices s = services();
    s.fetchLeads = [&](int64_t, int64_t, bool ascending) {
        asked.push_back(ascending);
        return QtFuture::makeReadyFuture(LeadPage{});
    };
    LeadsTabViewModel leads(s);
    drainEvents();
    EXPECT_EQ(leads.list()->sortColumn(), "createdAt");
    EXPECT_FALSE(leads.list()->sortAscending());
    leads.list()->sortBy("createdAt");
    drainEvents();
    EXPECT_EQ(asked, (std::vector<bool>{false, true})) << "the header flips to oldest first";
    EXPECT_EQ(leads.list()->emptyTitle(), "No leads yet");
}

TEST_F(MemberTabsTest, AFailedLeadDeleteStaysSilentAndKeepsTheRow)
{
    MembersServices s = services();
    s.fetchLeads = [](int64_t, int64_t, bool) {
        LeadPage page;
        page.items = {leadOf("a@x.io", std::nullopt, std::nullopt)};
        page.totalCount = 1;
        return QtFuture::makeReadyFuture(page);
    };
    s.deleteLead = [](const std::string &) {
        return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("offline")));
    };
    LeadsTabViewModel leads(s);
    drainEvents();
    leads.list()->triggerAction(0, 0);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Delete Lead?");
    confirmTop();
    drainEvents();
    EXPECT_EQ(stack.count(), 0) << "nothing is shown";
    EXPECT_EQ(log, std::vector<std::string>{"print Error deleting lead: offline"});
    EXPECT_EQ(leads.list()->items().size(), 1u);
}

} // namespace
} // namespace movara::coaching
