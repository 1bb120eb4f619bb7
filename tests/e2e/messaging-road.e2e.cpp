// Conversations and the community as a new athlete and the coach walk them in the real App: the athlete's
// finished workout waits in the coach's conversation, a text with a picture is sent through a failing write and
// sent again, the coach reads both on wide and narrow windows and answers in the workout's reply thread, the App
// is killed right after that answer shows as sent and started again, the athlete reads the reply, and a
// community post with a picture is written, opened and deleted.

#include "road-steps.h"
#include "statistics-road-steps.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QFileInfo>
#include <QUrl>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace movara::test_support;
using movara::backend::Json;

namespace {

/// Where the first run says that the coach's reply shows as sent.
constexpr const char *kMessagingRepliedMarker = "MOVARA_MESSAGING_REPLIED_MARKER";
const QString kMessagingAthleteEmail = QStringLiteral("nora@example.com");
const QString kMessagingCoachEmail = QStringLiteral("coach.messaging@example.com");
const QString kMessagingCoachPassword = QStringLiteral("Coach-2026-pass");
const QString kMessagingText = QStringLiteral("My grip for the press today");
const QString kMessagingReply = QStringLiteral("Good bar path. Add a set next week.");
const QString kCommunityTitle = QStringLiteral("First week done");

/// The athlete's coach, as the organisation's server made them: an account of the road's organisation that keeps
/// the client app (no coach workspace) and that the signed-in athlete names as their coach.
bool makeMessagingCoach()
{
    return runForSignedInUser([](movara::host::BackendHost &backend, const std::string &athlete) {
        const std::string coach = backend.accounts().signUp(kMessagingCoachEmail.toStdString(),
                                                            kMessagingCoachPassword.toStdString()).uid;
        backend.documents().commitAsServer({
            {movara::backend::DocumentWrite::Kind::set, "Users/" + coach,
             {{"uid", coach}, {"email", kMessagingCoachEmail.toStdString()}, {"username", "Mara Coach"},
              {"isCoach", false}, {"organizationId", "road-gym"}},
             true},
            {movara::backend::DocumentWrite::Kind::update, "Users/" + athlete,
             {{"username", "Nora Lind"}, {"coachUid", coach}}, false},
        });
    });
}

/// Every chat message the back end holds, in every conversation, with its id and its conversation's
/// ("threadId"), read with the server's rights.
std::vector<Json> messagingStoredMessages()
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<std::vector<Json>> found;
    backend.run<std::vector<Json>>(
        [&backend] {
            std::vector<Json> messages;
            for (const auto &thread : backend.documents().collectionAsServer("MessageThreads"))
                for (const auto &message : backend.documents().collectionAsServer(thread.path + "/Messages")) {
                    messages.push_back(message.data);
                    messages.back()["id"] = message.id();
                    messages.back()["threadId"] = thread.id();
                }
            return messages;
        },
        [&found](std::vector<Json> messages) { found = std::move(messages); },
        [&found](const movara::backend::BackendError &) { found = std::vector<Json>{}; });
    waitUntil([&found] { return found.has_value(); });
    return found.value_or(std::vector<Json>{});
}

/// The stored messages whose body reads `body`.
std::vector<Json> messagingStoredWithBody(const QString &body)
{
    std::vector<Json> found;
    for (const Json &message : messagingStoredMessages())
        if (message.value("body", "") == body.toStdString())
            found.push_back(message);
    return found;
}

/// The stored message that carries the finished workout into the coach's conversation; null when there is none.
Json messagingWorkoutMessage()
{
    for (const Json &message : messagingStoredMessages())
        if (message.contains("referenceWorkoutId") && !message.contains("referencingSetId")
            && !message.contains("replyToMessageId"))
            return message;
    return nullptr;
}

/// The stored messages sent by others that `uid` has not read.
std::vector<Json> messagingUnreadListBy(const std::string &uid)
{
    std::vector<Json> unread;
    for (const Json &message : messagingStoredMessages()) {
        const Json readers = message.value("readByUids", Json::array());
        if (message.value("sendByUid", "") != uid && std::find(readers.begin(), readers.end(), uid) == readers.end())
            unread.push_back(message);
    }
    return unread;
}

int messagingUnreadBy(const std::string &uid)
{
    return static_cast<int>(messagingUnreadListBy(uid).size());
}

/// What `uid` has not read, for a failing step's message.
std::string messagingUnreadText(const std::string &uid)
{
    std::string text;
    for (const Json &message : messagingUnreadListBy(uid))
        text += " " + message.dump();
    return text;
}

/// The signed-in account's id, as the back end knows it.
std::string messagingSignedInUid()
{
    std::string uid;
    runForSignedInUser([&uid](movara::host::BackendHost &, const std::string &signedIn) { uid = signedIn; });
    return uid;
}

/// The count the messages button's badge shows; 0 while it shows none.
int messagingBadgeCount(RoadDriver &app)
{
    QQuickItem *badge = app.find("allUnreadMessagesBadge");
    return badge ? badge->property("count").toInt() : 0;
}

void messagingSettle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

/// The first item with this name inside the shown message `messageId`; null when it is not shown.
QQuickItem *inMessage(RoadDriver &app, const std::string &messageId, const QString &name)
{
    QQuickItem *message = app.find("messageItem_" + QString::fromStdString(messageId));
    return message ? app.findAll(name, message).value(0) : nullptr;
}

/// The replies row of the shown message as (its text, its unread count); empty while it shows none.
std::pair<QString, int> messagingReplies(RoadDriver &app, const std::string &messageId)
{
    QQuickItem *text = inMessage(app, messageId, "repliesText");
    if (!text)
        return {};
    QQuickItem *badge = inMessage(app, messageId, "unreadRepliesBadge");
    return {text->property("text").toString(), badge ? badge->property("count").toInt() : 0};
}

/// The home tab's messages button: in the page's own bar on narrow windows, in the large tab bar from 992 wide.
bool clickMessagesButton(RoadDriver &app)
{
    QString name;
    app.waitUntil([&] {
        for (const char *candidate : {"allMessagesButton", "largeTabBarMessages"})
            if (app.find(QString::fromLatin1(candidate)))
                name = QString::fromLatin1(candidate);
        return !name.isEmpty();
    });
    return !name.isEmpty() && app.clickNamed(name);
}

/// From a tab of the client app: the messages button of the home tab, then the conversation `threadId`.
bool openConversation(RoadDriver &app, const std::string &threadId, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!openLocation(app, "/home") || !app.waitFor("homePage"))
        return failed("no home tab");
    if (!clickMessagesButton(app))
        return failed("no messages button");
    if (!app.waitFor("chatThreadListPage"))
        return failed("the messages button opened no list");
    if (!app.clickNamed("threadRow_" + QString::fromStdString(threadId)))
        return failed("the list has no conversation " + threadId);
    if (!app.waitFor("mainChatThreadPage"))
        return failed("the conversation did not open");
    return true;
}

/// Picks `path` in the file dialog that `open` (clicks of the user's) opens.
testing::AssertionResult pickInFileDialog(RoadDriver &app, const QString &path, const std::function<bool()> &open)
{
    FileDialogAnswer pick(path);
    if (!open())
        return testing::AssertionFailure() << "nothing opens the file dialog: " << app.shownNames().toStdString();
    if (!app.waitUntil([&pick] { return pick.answered(); }))
        return testing::AssertionFailure() << "no file dialog";
    // Long enough for a refusal's message box to show and be read.
    app.waitUntil([] { return false; }, 500);
    if (!pick.refusal().isEmpty())
        return testing::AssertionFailure() << pick.refusal().toStdString();
    return testing::AssertionSuccess();
}

/// The pictures the composer holds.
int composerPictures(RoadDriver &app)
{
    QQuickItem *row = app.find("formAttachments");
    return row ? row->property("attachments").toList().size() : 0;
}

} // namespace

// The first run of the walk, a program of its own (skipped otherwise): the athlete's workout and message, the
// coach's reading and reply; says so once the reply shows as sent and waits to be killed.
TEST(MessagingKilled, WalksToTheCoachsSentReplyAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kMessagingRepliedMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by Messaging.TheCoachsConversationAndTheCommunityThroughAKill";
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, kMessagingAthleteEmail, failure)) << failure;
    ASSERT_TRUE(makeMessagingCoach());

    // A short catalogue workout: one set of the press, finished; the finish posts it to the coach.
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;
    ASSERT_TRUE(logSet(app, kSupersetPressPage, 0, "10", "20", failure)) << failure;
    ASSERT_TRUE(finishWorkout(app, failure)) << failure;
    ASSERT_TRUE(leaveLog(app, failure)) << failure;
    Json workoutMessage;
    ASSERT_TRUE(waitUntil([&workoutMessage] { return !(workoutMessage = messagingWorkoutMessage()).is_null(); }, 20000))
        << "the finished workout reached the coach's conversation";
    const std::string threadId = workoutMessage.value("threadId", "");
    const std::string workoutMessageId = workoutMessage.value("id", "");

    // Home, the messages button, the "Messages" list, the coach's conversation with the workout's card.
    ASSERT_TRUE(openLocation(app, "/home") && app.waitFor("homePage"));
    ASSERT_TRUE(clickMessagesButton(app)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("chatThreadListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("threadRow_" + QString::fromStdString(threadId))) << app.shownNames().toStdString();
    messagingSettle(app);
    app.screenshot("messaging-01-thread-list");
    ASSERT_TRUE(app.clickNamed("threadRow_" + QString::fromStdString(threadId)));
    ASSERT_TRUE(app.waitFor("mainChatThreadPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return inMessage(app, workoutMessageId, "workoutReferenceCard"); }))
        << "the workout's card: " << app.shownNames().toStdString();
    messagingSettle(app);
    app.screenshot("messaging-02-athlete-conversation");

    // A text with a picture, which the walk made in the install's folder beside the marker; the store fails
    // the message's write once: the error shows and the composer keeps the text and the picture.
    ASSERT_TRUE(app.type(app.find("messageField"), kMessagingText));
    ASSERT_TRUE(pickInFileDialog(app, QFileInfo(marker).absolutePath() + "/Grip.png",
                                 [&app] { return app.clickNamed("attachButton") && app.clickNamed("addImages"); }));
    ASSERT_TRUE(app.waitUntil([&app] { return composerPictures(app) == 1; })) << app.shownNames().toStdString();
    ASSERT_TRUE(runForSignedInUser([](movara::host::BackendHost &backend, const std::string &) {
        backend.documents().failNextWriteIn("Messages");
    }));
    ASSERT_TRUE(app.clickNamed("sendButton"));
    ASSERT_TRUE(app.waitFor("dialogButton_Okay", {}, 20000)) << "the error shows: " << app.shownNames().toStdString();
    messagingSettle(app, 500);
    app.screenshot("messaging-03-failed-send");
    EXPECT_TRUE(messagingStoredWithBody(kMessagingText).empty()) << "the failed write stored nothing";
    ASSERT_TRUE(app.clickNamed("dialogButton_Okay")) << app.shownNames().toStdString();
    // Until the error has closed, as a user sees it go: the composer answers again once it has.
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("dialogButton_Okay"); })) << "the error closes";
    EXPECT_EQ(app.find("messageField")->property("text").toString(), kMessagingText);
    EXPECT_EQ(composerPictures(app), 1);

    // Sent again: one message, with the uploaded picture, and the composer empty.
    ASSERT_TRUE(app.clickNamed("sendButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("messageField")->property("text").toString().isEmpty(); }, 30000))
        << app.shownNames().toStdString();
    const std::vector<Json> sent = messagingStoredWithBody(kMessagingText);
    ASSERT_EQ(sent.size(), 1u) << "the second send stores the message once";
    ASSERT_EQ(sent[0].value("attachments", Json::array()).size(), 1u);
    const std::string pictureUrl = sent[0]["attachments"][0].value("fileUrl", "");
    EXPECT_EQ(pictureUrl.rfind("file:", 0), std::string::npos) << "a download address, not the local file: " << pictureUrl;
    EXPECT_EQ(sent[0].value("threadId", ""), threadId);
    EXPECT_EQ(composerPictures(app), 0);
    ASSERT_TRUE(app.waitFor("messageItem_" + QString::fromStdString(sent[0].value("id", ""))));
    messagingSettle(app);
    app.screenshot("messaging-04-sent");

    // The coach signs in on the client app: the two messages wait unread.
    ASSERT_TRUE(openLocation(app, "/home"));
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(signIn(app, kMessagingCoachEmail, kMessagingCoachPassword, failure)) << failure;
    ASSERT_TRUE(app.waitUntil([&app] { return messagingBadgeCount(app) == 2; }, 20000))
        << "the badge shows " << messagingBadgeCount(app);
    messagingSettle(app);
    app.screenshot("messaging-05-coach-home");

    // At 1280 the conversation stands beside the list; at 1100 it is a page of its own.
    ASSERT_TRUE(openConversation(app, threadId, failure)) << failure;
    ASSERT_TRUE(app.waitFor("messageItem_" + QString::fromStdString(sent[0].value("id", ""))));
    EXPECT_TRUE(app.find("chatThreadListPage")) << "the list stays beside the conversation";
    // Both messages were shown to the coach: read, on the badge too.
    const std::string coach = messagingSignedInUid();
    EXPECT_TRUE(app.waitUntil([&app] { return messagingBadgeCount(app) == 0; }))
        << "the badge shows " << messagingBadgeCount(app) << "; unread in the store:" << messagingUnreadText(coach);
    messagingSettle(app);
    app.screenshot("messaging-06-conversation-1280");
    // Narrowed, the list stands alone again and a tap opens the conversation as a page.
    ASSERT_TRUE(app.resize(1100, 800));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("mainChatThreadPage") == nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("threadRow_" + QString::fromStdString(threadId)));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("mainChatThreadPage") && !app.find("chatThreadListPage"); }))
        << "a page over the list: " << app.shownNames().toStdString();
    messagingSettle(app);
    app.screenshot("messaging-07-conversation-1100");
    ASSERT_TRUE(app.clickNamed("chatClose"));
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.clickNamed("threadRow_" + QString::fromStdString(threadId)));
    ASSERT_TRUE(app.waitFor("mainChatThreadPage"));

    // The workout's card opens its log beside the feed, and the composer answers in the workout's thread.
    QQuickItem *card = nullptr;
    ASSERT_TRUE(app.waitUntil([&] { return (card = inMessage(app, workoutMessageId, "workoutReferenceCard")) != nullptr; }));
    ASSERT_TRUE(app.click(card));
    ASSERT_TRUE(app.waitFor("workoutPanel")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage")) << app.shownNames().toStdString();
    messagingSettle(app, 2000);
    app.screenshot("messaging-08-workout-log");
    ASSERT_TRUE(app.type(app.find("messageField"), kMessagingReply));
    ASSERT_TRUE(app.clickNamed("sendButton"));
    // Shown as sent: in the feed, not marked as unsent, the composer empty.
    std::string replyId;
    ASSERT_TRUE(app.waitUntil([&] {
        const std::vector<Json> replies = messagingStoredWithBody(kMessagingReply);
        replyId = replies.empty() ? std::string() : replies[0].value("id", "");
        QQuickItem *shown = replyId.empty() ? nullptr : app.find("messageItem_" + QString::fromStdString(replyId));
        return shown && !shown->property("notSent").toBool() && app.find("messageField")->property("text").toString().isEmpty();
    }, 30000)) << app.shownNames().toStdString();
    app.screenshot("messaging-09-reply-thread", 0);
    writeFirstHalfMarker(kMessagingRepliedMarker);
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Messaging, TheCoachsConversationAndTheCommunityThroughAKill)
{
    FreshInstall install;
    roadPicture(install, "Grip", QColor("#00897B"));
    ASSERT_TRUE(runUntilMarkedThenKill(install, kMessagingRepliedMarker,
                                       "MessagingKilled.WalksToTheCoachsSentReplyAndWaitsToBeKilled"));

    // Started again on the same folders: the coach is still signed in, the reply is stored once and shown once.
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    const std::string coach = messagingSignedInUid();
    const Json workoutMessage = messagingWorkoutMessage();
    ASSERT_FALSE(workoutMessage.is_null());
    const std::string threadId = workoutMessage.value("threadId", "");
    const std::string workoutMessageId = workoutMessage.value("id", "");
    const std::vector<Json> replies = messagingStoredWithBody(kMessagingReply);
    ASSERT_EQ(replies.size(), 1u) << "the reply is stored once";
    EXPECT_EQ(replies[0].value("replyToMessageId", ""), workoutMessageId) << "in the workout's reply thread";
    EXPECT_EQ(replies[0].value("sendByUid", ""), coach);
    EXPECT_EQ(messagingUnreadBy(coach), 0) << "what the coach read before the kill stays read";
    ASSERT_TRUE(openConversation(app, threadId, failure)) << failure;
    ASSERT_TRUE(app.waitUntil([&] { return !messagingReplies(app, workoutMessageId).first.isEmpty(); }))
        << app.shownNames().toStdString();
    EXPECT_EQ(messagingReplies(app, workoutMessageId), std::make_pair(QString("1 Replies..."), 0));
    EXPECT_EQ(app.findAll("messageItem_" + QString::fromStdString(replies[0].value("id", ""))).size(), 0)
        << "the reply stands in its thread, not in the main feed";
    messagingSettle(app);
    app.screenshot("messaging-10-restarted-conversation");
    ASSERT_TRUE(openLocation(app, "/home") && app.waitFor("homePage"));
    messagingSettle(app, 2000);
    EXPECT_EQ(messagingBadgeCount(app), 0) << "the coach has read everything";

    // The athlete signs in again: one unread reply, on the badge and on the workout's message, until it is opened.
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(signIn(app, kMessagingAthleteEmail, kRoadPassword, failure)) << failure;
    const std::string athlete = messagingSignedInUid();
    ASSERT_TRUE(app.waitUntil([&app] { return messagingBadgeCount(app) == 1; }, 20000))
        << "the badge shows " << messagingBadgeCount(app);
    ASSERT_TRUE(openConversation(app, threadId, failure)) << failure;
    ASSERT_TRUE(app.waitUntil([&] { return messagingReplies(app, workoutMessageId) == std::make_pair(QString("1 Replies..."), 1); }))
        << messagingReplies(app, workoutMessageId).first.toStdString() << ", " << messagingReplies(app, workoutMessageId).second;
    messagingSettle(app);
    app.screenshot("messaging-11-athlete-unread-reply");
    ASSERT_TRUE(app.click(inMessage(app, workoutMessageId, "repliesRow")));
    ASSERT_TRUE(app.waitFor("messageItem_" + QString::fromStdString(replies[0].value("id", "")))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return messagingUnreadBy(athlete) == 0; })) << "the opened thread's reply is read";
    messagingSettle(app);
    app.screenshot("messaging-12-athlete-reply-thread");
    // Back in the conversation beside the list, the reply thread stays open in the side panel and no count is left
    // on the conversation's row.
    ASSERT_TRUE(app.clickNamed("chatClose"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("workoutPanel") && app.find("chatSidePanel"); }))
        << app.shownNames().toStdString();
    QQuickItem *row = app.find("threadRow_" + QString::fromStdString(threadId));
    ASSERT_TRUE(row);
    EXPECT_TRUE(app.waitUntil([&] { return app.findAll("unreadMessagesBadge", row).isEmpty(); }))
        << "the conversation's row still counts unread messages";
    messagingSettle(app);
    app.screenshot("messaging-13-athlete-side-panel");
    ASSERT_TRUE(openLocation(app, "/home") && app.waitFor("homePage"));
    EXPECT_TRUE(app.waitUntil([&app] { return messagingBadgeCount(app) == 0; })) << "the badge shows " << messagingBadgeCount(app);

    // The community by its path: a post with a picture, looked at in the preview first, saved, opened, deleted.
    ASSERT_TRUE(openLocation(app, "/posts"));
    ASSERT_TRUE(app.waitFor("communityPage")) << app.shownNames().toStdString();
    messagingSettle(app);
    app.screenshot("community-01-feed");
    ASSERT_TRUE(app.clickNamed("createPostButton"));
    ASSERT_TRUE(app.waitFor("createPostPage")) << app.shownNames().toStdString();
    QQuickItem *titleInput = app.find("postTitleInput");
    ASSERT_TRUE(titleInput);
    ASSERT_TRUE(app.type(titleInput->findChild<QQuickItem *>("textField"), kCommunityTitle));
    ASSERT_TRUE(app.type(app.find("markdownField"), "One workout and a word with the coach."));
    const QString postPicture = QUrl(QString::fromStdString(roadPicture(install, "Week one", QColor("#3949AB")))).toLocalFile();
    ASSERT_TRUE(pickInFileDialog(app, postPicture, [&app] { return app.clickNamed("addImageButton"); }));
    ASSERT_TRUE(app.waitFor("postFileInput")) << app.shownNames().toStdString();
    messagingSettle(app);
    app.screenshot("community-02-editor");
    ASSERT_TRUE(app.clickNamed("previewTab"));
    ASSERT_TRUE(app.waitFor("localPostImage")) << "the preview shows the picked picture";
    ASSERT_TRUE(app.waitFor("postTitle", kCommunityTitle));
    messagingSettle(app);
    app.screenshot("community-03-editor-preview");
    ASSERT_TRUE(app.clickNamed("savePostButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("createPostPage") == nullptr; }, 30000)) << app.shownNames().toStdString();
    QQuickItem *postTitle = app.waitFor("postTitle", kCommunityTitle);
    ASSERT_TRUE(postTitle) << "the saved post stands in the feed";
    ASSERT_TRUE(app.click(postTitle));
    ASSERT_TRUE(app.waitFor("postPageTitle", kCommunityTitle)) << app.shownNames().toStdString();
    messagingSettle(app);
    app.screenshot("community-04-post");
    ASSERT_TRUE(app.clickNamed("postOwnerMenuButton"));
    ASSERT_TRUE(app.clickNamed("postOwnerDelete"));
    messagingSettle(app, 500);
    app.screenshot("community-05-delete-question");
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("postPage") == nullptr && app.find("communityPage"); }, 20000))
        << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return app.find("postTitle", kCommunityTitle) == nullptr; }))
        << "the feed no longer lists the deleted post";
    messagingSettle(app);
    app.screenshot("community-06-feed-after-delete");
}
