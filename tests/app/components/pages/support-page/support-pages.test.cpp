#include "components/pages/support-page/support-page.view-model.h"
#include "components/pages/support-page/support-ticket-list.view-model.h"
#include "components/pages/support-page/ticket-attachments.h"
#include "embedding/standard-method-codec.h"
#include "sdk/document-database.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using namespace movara::test_support;

namespace {

template <typename T> QFuture<T> failedSupportCall(const char *message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error(message)));
}

/// A support form over fakes: the clock moves on between showing and sending, and the fakes list what
/// they were asked in `calls`.
class SupportFormFixture : public ::testing::Test {
protected:
    std::optional<std::string> uid = "alice";
    std::optional<std::string> email = "alice@example.org";
    int64_t now = 1'000;
    bool uploadFails = false;
    bool storeFails = false;
    std::vector<std::string> picked{"/home/alice/a.png", "/tmp/b.mov"};
    std::vector<Json> stored;
    std::vector<std::string> calls;

    SupportPageViewModel::Services services()
    {
        SupportPageViewModel::Services s;
        s.uid = [this] { return uid; };
        s.userEmail = [this] { return email; };
        s.nowMs = [this] { return now; };
        s.pickMedia = [this] { return QtFuture::makeReadyFuture(picked); };
        s.requestNotifications = [this](const std::string &reason) {
            calls.push_back("notifications:" + reason);
            return QtFuture::makeReadyFuture();
        };
        s.upload = [this](const std::string &path, const std::string &name) {
            calls.push_back("upload:" + name);
            return uploadFails ? failedSupportCall<std::string>("refused")
                               : QtFuture::makeReadyFuture("http://media/cdn/" + path.substr(path.rfind('/') + 1));
        };
        s.pushTicket = [this](const Json &ticket) {
            if (storeFails)
                return failedSupportCall<void>("unavailable");
            stored.push_back(ticket);
            return QtFuture::makeReadyFuture();
        };
        s.whileBusy = [](QFuture<void> work, const QString &) { return work; };
        s.showAlert = [this](const QString &title, const QString &) {
            calls.push_back("alert:" + title.toStdString());
            return QtFuture::makeReadyFuture();
        };
        s.showError = [this](const QString &title, const QString &text, const QString &) {
            calls.push_back("error:" + title.toStdString() + "|" + text.toStdString());
        };
        s.openLogin = [this] { calls.push_back("login"); };
        s.closePage = [this] { calls.push_back("close"); };
        s.supportEmail = "support@example.org";
        return s;
    }

    std::unique_ptr<SupportPageViewModel> open(SupportPageViewModel::Arguments arguments = {})
    {
        return std::make_unique<SupportPageViewModel>(std::move(arguments), services());
    }

    static void fill(SupportPageViewModel &page)
    {
        page.setSubjectIndex(1);
        page.setEmail("bob@example.org");
        page.setMessage("It crashes");
    }
};

TEST(SupportEmailPattern, MatchesFromTheStartAndAllowsWordsAfter)
{
    const struct {
        const char *text;
        bool valid;
    } rows[] = {{"a@b.de more words", true}, {"a@b.de", true},   {"a.b+c@mail.example.org", true},
                {"a@b", false},              {"ab.de", false},   {" a@b.de", false}};
    for (const auto &row : rows)
        EXPECT_EQ(support::startsWithEmailAddress(QString::fromUtf8(row.text)), row.valid) << row.text;
}

TEST_F(SupportFormFixture, TicketStartsFromTheAccountAndTheOpener)
{
    const struct {
        const char *name;
        std::optional<std::string> uid;
        std::optional<std::string> email;
        Json storedEmail;
        bool prompt;
    } rows[] = {
        {"signed in", "alice", "alice@example.org", "alice@example.org", false},
        {"relay address", "alice", "x1@privaterelay.appleid.com", "", false},
        {"signed out", std::nullopt, "ignored@example.org", nullptr, true},
    };
    for (const auto &row : rows) {
        uid = row.uid;
        email = row.email;
        auto page = open({.initialSubject = "bug", .error = "boom", .stacktrace = "at main"});
        EXPECT_EQ(page->ticket()["email"], row.storedEmail) << row.name;
        EXPECT_EQ(page->ticket()["uid"], row.uid ? Json(*row.uid) : Json()) << row.name;
        EXPECT_EQ(page->showLoginPrompt(), row.prompt) << row.name;
        EXPECT_EQ(page->subjectIndex(), 2) << "opened from the error dialog on \"bug\"";
        std::vector<std::string> keys;
        for (const auto &[key, value] : page->ticket().items())
            keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"date", "subject", "email", "message", "uid", "os"})) << row.name;
    }
}

TEST_F(SupportFormFixture, SendingValidatesEachFieldFirst)
{
    auto page = open();
    page->setEmail("a@b");
    page->submit();
    drainEvents();
    EXPECT_EQ(page->subjectError(), "Subject");
    EXPECT_EQ(page->emailError(), "Not a valid Email Address");
    EXPECT_EQ(page->messageError(), "Please tell us about your concern");
    page->setEmail("");
    page->submit();
    EXPECT_EQ(page->emailError(), "Email Address is required");
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(calls.empty()) << "nothing is asked before the form is valid";
}

TEST_F(SupportFormFixture, StoresTheFirstShownTimeWithTheFailureDetailsAndAttachments)
{
    auto page = open({.initialSubject = "bug", .error = "boom", .stacktrace = "at main"});
    now = 9'999;
    fill(*page);
    page->addAttachments();
    drainEvents();
    EXPECT_EQ(page->selectedFilesText(), "Selected 2 files");
    page->submit();
    drainEvents();
    ASSERT_EQ(stored.size(), 1u);
    const Json &ticket = stored.front();
    EXPECT_EQ(ticket["date"], 1'000) << "the time the form was first shown";
    EXPECT_EQ(ticket["subject"], "support-app");
    EXPECT_EQ(ticket["attachments"], Json({"http://media/cdn/a.png", "http://media/cdn/b.mov"})) << "in the picked order";
    EXPECT_EQ(ticket["error"], "boom");
    EXPECT_EQ(ticket["stacktrace"], "at main");
    EXPECT_EQ(calls, (std::vector<std::string>{"notifications:So we can let you know when our support team replies to your message.",
                                               "upload:a.png", "upload:b.mov", "alert:Thanks for contacting us", "close"}));
}

TEST_F(SupportFormFixture, AttachmentsAreReplacedAndRemoved)
{
    auto page = open();
    page->addAttachments();
    drainEvents();
    picked = {"/x/one.jpg"};
    page->addAttachments();
    drainEvents();
    EXPECT_EQ(page->selectedFilesText(), "Selected one file") << "a second pick replaces the first";
    page->removeAttachments();
    EXPECT_FALSE(page->hasAttachments());
}

TEST_F(SupportFormFixture, AFailedUploadStoresNothing)
{
    uploadFails = true;
    auto page = open();
    fill(*page);
    page->addAttachments();
    drainEvents();
    page->submit();
    drainEvents();
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(calls.back(), "alert:Failed to upload files");
    EXPECT_FALSE(page->sending());
}

TEST_F(SupportFormFixture, AFailedStoreKeepsTheFormAndASecondSendStoresOneTicket)
{
    storeFails = true;
    auto page = open();
    fill(*page);
    page->submit();
    drainEvents();
    EXPECT_EQ(calls.back(), "error:An error occurred|Something went wrong. Either try again or contact us directly at support@example.org");
    EXPECT_EQ(page->message(), "It crashes");
    EXPECT_FALSE(page->sending());
    storeFails = false;
    page->submit();
    drainEvents();
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(calls.back(), "close");
}

TEST(TicketAttachments, KindsAndNamesFromTheAddress)
{
    const struct {
        const char *url;
        bool image;
        const char *icon;
        const char *name;
    } rows[] = {
        {"https://cdn.example/u/photo.PNG?x=1", true, "insert_drive_file", "photo.PNG"},
        {"https://cdn.example/u/my%20report.pdf", false, "description", "my report.pdf"},
        {"https://cdn.example/u/clip.mov?sig=2", false, "play_circle", "clip.mov"},
        {"https://cdn.example/u/", false, "insert_drive_file", "attachment"},
        {"https://cdn.example/user-uploads/public/123e4567-e89b-42d3-a456-426614174000-scan.pdf", false, "description", "scan.pdf"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(support::isImageAttachment(row.url), row.image) << row.url;
        EXPECT_EQ(support::attachmentIcon(row.url), row.icon) << row.url;
        EXPECT_EQ(support::attachmentFileName(row.url), row.name) << row.url;
    }
    EXPECT_TRUE(support::isOpenableAttachment("https://cdn.example/a.pdf"));
    EXPECT_FALSE(support::isOpenableAttachment("file:///etc/passwd"));
    EXPECT_FALSE(support::isOpenableAttachment("javascript:alert(1)"));
}

class FakeTicketListener : public ListenerRegistration {
public:
    explicit FakeTicketListener(bool *cancelled) : m_cancelled(cancelled) {}
    void cancel() override { *m_cancelled = true; }

private:
    bool *m_cancelled;
};

/// The ticket list over a fake live query; replies and lookups are recorded in `calls`.
class TicketListFixture : public ::testing::Test {
protected:
    std::function<void(std::vector<SupportTicket>)> deliver;
    bool cancelled = false;
    bool inAppFails = false;
    std::optional<std::exception_ptr> copyFailure;
    std::vector<std::string> calls;
    std::vector<std::string> replies;

    SupportTicketListViewModel::Services services()
    {
        SupportTicketListViewModel::Services s;
        s.listenTickets = [this](auto onTickets, auto) {
            deliver = std::move(onTickets);
            return std::make_unique<FakeTicketListener>(&cancelled);
        };
        s.getUser = [](const std::string &uid) {
            User user;
            user.uid = uid;
            user.email = uid + "@account.example";
            return QtFuture::makeReadyFuture(uid == "ghost" ? std::optional<User>() : std::optional<User>(user));
        };
        s.sendInAppReply = [this](const std::string &text, std::shared_ptr<SupportTicket>) {
            replies.push_back(text);
            return inAppFails ? failedSupportCall<void>("denied") : QtFuture::makeReadyFuture();
        };
        s.sendEmailCopy = [this](const std::string &reply, const SupportTicket &) {
            calls.push_back("email:" + reply);
            return copyFailure ? QtFuture::makeExceptionalFuture<void>(*copyFailure) : QtFuture::makeReadyFuture();
        };
        s.getMessageThread = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<MessageThread>()); };
        s.openThread = [this](const MessageThread &) { calls.push_back("thread"); };
        s.openClient = [this](const User &user) { calls.push_back("client:" + user.uid); };
        s.whileBusy = [](QFuture<void> work, const QString &) { return work; };
        s.showSnackbar = [this](const QString &text) { calls.push_back("snackbar:" + text.toStdString()); };
        s.showAlert = [this](const QString &title, const QString &text) {
            calls.push_back("alert:" + title.toStdString() + "|" + text.toStdString());
        };
        s.showError = [this](const QString &title, const QString &text, const QString &) {
            calls.push_back("error:" + title.toStdString() + "|" + text.toStdString());
        };
        s.copyText = [this](const QString &text) { calls.push_back("copy:" + text.toStdString()); };
        s.launchUrl = [this](const QString &url) { calls.push_back("launch:" + url.toStdString()); };
        s.defaultAvatarUrl = "avatar.png";
        return s;
    }

    static SupportTicket ticket(const std::string &id, std::optional<std::string> uid)
    {
        SupportTicket t;
        t.id = id;
        t.uid = std::move(uid);
        t.email = "sender@example.org";
        t.subject = "bug";
        t.message = "Broken";
        t.date = 1'700'000'000'000;
        return t;
    }

    QVariant role(SupportTicketListViewModel &list, int row, int role) { return list.data(list.index(row), role); }
};

TEST_F(TicketListFixture, ListsTheNewestFiftyAndLooksUpTheirSenders)
{
    auto list = std::make_unique<SupportTicketListViewModel>(services());
    EXPECT_FALSE(list->loaded());
    std::vector<SupportTicket> tickets;
    for (int i = 0; i < 51; ++i)
        tickets.push_back(ticket("t" + std::to_string(i), i == 0 ? std::nullopt : std::optional<std::string>("u" + std::to_string(i))));
    deliver(tickets);
    drainEvents();
    EXPECT_TRUE(list->loaded());
    EXPECT_EQ(list->rowCount(), 50);
    EXPECT_EQ(role(*list, 0, SupportTicketListViewModel::SenderRole), "sender@example.org (-)");
    EXPECT_EQ(role(*list, 1, SupportTicketListViewModel::SenderRole), "sender@example.org (u1@account.example)");
    EXPECT_EQ(role(*list, 0, SupportTicketListViewModel::ReplyActionRole), int(SupportTicketListViewModel::AnonymousReply));
    EXPECT_EQ(role(*list, 0, SupportTicketListViewModel::AvatarUrlRole), "avatar.png");
    list->openSender(0);
    list->openSender(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"snackbar:User not found", "client:u1"}));
    EXPECT_EQ(list->replyTitle(1), "Reply to sender@example.org");
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(list->replyTitle(1), "Antwort an sender@example.org");
    }
    EXPECT_FALSE(list->sendReply(0, "Hello", true, false)) << "an anonymous sender gets no reply in the app";
    list.reset();
    EXPECT_TRUE(cancelled);
}

TEST_F(TicketListFixture, ShowsTheFormsLabelOfAStoredSubject)
{
    auto list = std::make_unique<SupportTicketListViewModel>(services());
    const std::pair<std::optional<std::string>, QString> cases[] = {
        {"support-program", "Questions about my program or training"},
        {"support-app", "Questions or Problems with the app"},
        {"bug", "Reporting an issue or bug"},
        {"feedback", "Feedback on Program or App"},
        {"billing", "billing"},
        {std::nullopt, "-"},
    };
    std::vector<SupportTicket> tickets;
    for (const auto &[subject, shown] : cases) {
        tickets.push_back(ticket("t" + std::to_string(tickets.size()), "u1"));
        tickets.back().subject = subject;
    }
    deliver(tickets);
    drainEvents();
    for (int row = 0; row < int(std::size(cases)); ++row)
        EXPECT_EQ(role(*list, row, SupportTicketListViewModel::SubjectRole).toString(), cases[row].second)
            << cases[row].first.value_or("none");
}

TEST_F(TicketListFixture, RepliesWithOrWithoutGreetingAndTheCopyWithout)
{
    auto list = std::make_unique<SupportTicketListViewModel>(services());
    deliver({ticket("t1", "u1")});
    drainEvents();
    EXPECT_FALSE(list->sendReply(0, "   \n", true, true)) << "a blank reply leaves the dialog open";
    EXPECT_TRUE(list->sendReply(0, "  Try again  ", true, true));
    drainEvents();
    EXPECT_TRUE(list->sendReply(0, "Plain", false, false));
    drainEvents();
    EXPECT_EQ(replies, (std::vector<std::string>{"Hi, thanks for reaching out regarding your support request\n\nTry again", "Plain"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"email:Try again", "snackbar:Reply sent & emailed", "snackbar:Reply sent"}));
}

TEST_F(TicketListFixture, TheConsoleSpeaksTheLanguageShownWhileTheGreetingStaysTheUsersOwn)
{
    auto list = std::make_unique<SupportTicketListViewModel>(services());
    deliver({ticket("t1", "u1")});
    drainEvents();
    test_support::TextsIn german(AppLocale::de);
    EXPECT_EQ(support::ticketText("heading"), "Neueste Ereignisse");
    EXPECT_EQ(support::ticketText("noSuchText"), "noSuchText") << "an unknown key shows itself, not a blank";
    EXPECT_TRUE(list->sendReply(0, "Hallo", true, false));
    drainEvents();
    EXPECT_EQ(replies, (std::vector<std::string>{"Hi, thanks for reaching out regarding your support request\n\nHallo"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"snackbar:Antwort gesendet"}));
}

TEST_F(TicketListFixture, AFailedCopyStillReportsTheReplyAndAFailedReplySendsNoCopy)
{
    auto list = std::make_unique<SupportTicketListViewModel>(services());
    deliver({ticket("t1", "u1")});
    drainEvents();
    copyFailure = std::make_exception_ptr(embedding::PlatformException("internal", std::string("mail server down")));
    list->sendReply(0, "Hi", false, true);
    drainEvents();
    EXPECT_EQ(calls.back(), "alert:Reply sent|The reply was posted in the app, but the email copy could not be sent: mail server down");
    copyFailure = std::make_exception_ptr(embedding::PlatformException("unavailable"));
    list->sendReply(0, "Hi", false, true);
    drainEvents();
    EXPECT_EQ(calls.back(), "alert:Reply sent|The reply was posted in the app, but the email copy could not be sent: unavailable")
        << "a failure without a message says its code";
    calls.clear();
    inAppFails = true;
    list->sendReply(0, "Hi", false, true);
    drainEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"error:Failed|Could not send the reply. Please try again."}));
}

TEST_F(TicketListFixture, AnsweredTicketsShowTheBadgeAndOpenTheirThread)
{
    auto list = std::make_unique<SupportTicketListViewModel>(services());
    SupportTicket answered = ticket("t1", "u1");
    answered.threadId = "th1";
    answered.firstReplyAt = 1'700'000'060'000;
    answered.attachments = {{"https://cdn.example/a.png", "file:///etc/passwd"}};
    deliver({answered});
    drainEvents();
    EXPECT_EQ(role(*list, 0, SupportTicketListViewModel::ReplyActionRole), int(SupportTicketListViewModel::OpenThread));
    EXPECT_TRUE(role(*list, 0, SupportTicketListViewModel::RepliedTextRole).toString().startsWith(u"Replied \u2014 "));
    EXPECT_EQ(role(*list, 0, SupportTicketListViewModel::AttachmentsRole).toList().size(), 2);
    list->openThread(0);
    drainEvents();
    list->openAttachment(QStringLiteral("file:///etc/passwd"));
    list->openAttachment(QStringLiteral("https://cdn.example/a.png"));
    list->copyMessage(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"alert:Thread not found|The message thread for this ticket could not be loaded.",
                                               "launch:https://cdn.example/a.png", "copy:Broken"}));
}

} // namespace
