// The workout assistant and support, as a new athlete and an administrator walk them in the real App: the
// assistant changes the running workout over a fake chat-completions peer and the change is undone, the peer
// goes away mid-answer and the question is asked again; a support ticket with an attachment is refused with a
// bad address, then sent, answered in the administrators' console and read by the athlete in a new
// conversation; the console shows the assistant's conversation with its tool call.

#include "periphery-steps.h"
#include "road-steps.h"
#include "support/fake-chat-completions-peer.h"

#include "host/services/backend/backend-host.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

using PeerJson = FakeChatCompletionsPeer::Json;

constexpr const char *kAssistAthlete = "assist.athlete@example.com";
constexpr const char *kAssistAdmin = "assist.admin@example.com";
const QString kAssistAdminPassword = QStringLiteral("Admin-2026-pass");
/// The press's exercise in the running workout: the set is added to it, and the answer's card names it.
constexpr const char *kAssistPress = "catalogue-upper-body-supersets-us-a1";
constexpr const char *kAssistQuestion = "Add one more set of the incline press, please.";
constexpr const char *kAssistFormQuestion = "Which muscles does the press train?";
constexpr const char *kAssistFormAnswer = "Mostly the upper chest, with the front shoulders and the triceps.";
constexpr const char *kAssistRestQuestion = "How long should I rest between the supersets?";
constexpr const char *kAssistRestAnswer = "Rest about 90 seconds after each superset.";
constexpr const char *kAssistReply = "Thanks for the screenshot, we are on it.";

/// What a tester writes before the App starts: the AI endpoint at the fake peer, and the workout assistant
/// switched on for every user.
bool chooseAssistantPeer(const FreshInstall &install, const FakeChatCompletionsPeer &peer)
{
    if (!chooseAiPeer(install, peer.baseUrl()))
        return false;
    QFile config(install.filePath("config/Movara/Movara/remote-config.json"));
    return config.open(QIODevice::WriteOnly) && config.write(R"({"allow_workout_assistant": "user"})") > 0;
}

/// The running workout that the App sent the model as its context; null when the request had none.
PeerJson assistContext(const FakeChatCompletionsPeer::Received &request)
{
    const std::string marker = "Context:\n";
    for (const PeerJson &message : request.body.value("messages", PeerJson::array()))
        if (message.value("role", "") == "system" && message["content"].is_string()) {
            const std::string content = message["content"].get<std::string>();
            if (content.rfind(marker, 0) == 0)
                return PeerJson::parse(content.substr(marker.size()), nullptr, false);
        }
    return nullptr;
}

/// Adds a copy of the last set of the exercise `id`, wherever it stands in the workout; false when it has none.
bool addAssistSet(PeerJson &node, const std::string &id)
{
    if (node.is_object()) {
        if (node.value("id", "") == id && node.contains("sets") && node["sets"].is_array() && !node["sets"].empty()) {
            PeerJson added = node["sets"].back();
            added["id"] = "assistant-added-set";
            node["sets"].push_back(added);
            return true;
        }
        for (auto &[key, child] : node.items())
            if (addAssistSet(child, id))
                return true;
    } else if (node.is_array()) {
        for (PeerJson &child : node)
            if (addAssistSet(child, id))
                return true;
    }
    return false;
}

/// The sets that the overview counts for the press, the first exercise of its first row; -1 while not shown.
int pressSetRows(RoadDriver &app)
{
    QQuickItem *row = app.find("overviewRow_0");
    QQuickItem *press = row ? app.findAll("baseExercisePreview", row).value(0) : nullptr;
    QQuickItem *counter = press ? app.findAll("headerCounter", press).value(0) : nullptr;
    return counter ? counter->property("count").toInt() : -1;
}

/// The texts of the assistant's bubbles, in order, the user's and the answers'.
QStringList assistBubbleTexts(RoadDriver &app)
{
    QStringList texts;
    for (QQuickItem *block : app.findAll("aiPlainBlock"))
        texts << "user: " + block->property("text").toString();
    for (QQuickItem *block : app.findAll("aiMarkdownBlock"))
        texts << "answer: " + block->property("text").toString();
    return texts;
}

/// The support tickets that the back end holds.
std::vector<movara::backend::Json> storedTickets()
{
    std::vector<movara::backend::Json> tickets;
    runForSignedInUser([&tickets](movara::host::BackendHost &backend, const std::string &) {
        for (const auto &ticket : backend.documents().collectionAsServer("SupportTickets"))
            tickets.push_back(ticket.data);
    });
    return tickets;
}

/// The administrator, as the server made them: an account of the road's organisation with the client app and
/// the administrators' role.
bool makeAssistAdministrator()
{
    return runForSignedInUser([](movara::host::BackendHost &backend, const std::string &) {
        const std::string admin = backend.accounts().signUp(kAssistAdmin, kAssistAdminPassword.toStdString()).uid;
        backend.documents().commitAsServer({
            {movara::backend::DocumentWrite::Kind::set, "Users/" + admin,
             {{"uid", admin}, {"email", kAssistAdmin}, {"username", "Sam Support"}, {"isAdmin", true}, {"isCoach", false},
              {"organizationId", "road-gym"}},
             true},
        });
    });
}

/// Asks the assistant the question as a user does: types it and sends it.
testing::AssertionResult askAssistant(RoadDriver &app, const QString &question)
{
    QQuickItem *field = app.waitFor("aiInputField");
    if (!field || !app.waitUntil([field] { return field->isEnabled(); }))
        return testing::AssertionFailure() << "the input does not take text: " << app.shownNames().toStdString();
    if (!app.type(field, question) || !app.clickNamed("aiSendButton"))
        return testing::AssertionFailure() << "the question could not be sent";
    return testing::AssertionSuccess();
}

/// Opens the console's tab with that text.
bool openAdminTab(RoadDriver &app, const QString &text)
{
    for (int tab = 0; tab < 8; ++tab)
        if (QQuickItem *item = app.find(QStringLiteral("adminTab%1").arg(tab));
            item && item->property("modelData").toString() == text)
            return app.click(item);
    return false;
}

} // namespace

TEST(Road, TheAssistantChangesTheWorkoutAndSupportAnswersATicket)
{
    FreshInstall install;
    FakeChatCompletionsPeer peer;
    ASSERT_TRUE(chooseAssistantPeer(install, peer));
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, kAssistAthlete, failure)) << failure;
    ASSERT_TRUE(makeAssistAdministrator());

    // The assistant during a running workout, in a window 900 wide: the overview's button opens it.
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;
    ASSERT_TRUE(app.resize(900, 800));
    ASSERT_TRUE(app.waitUntil([&app] { return pressSetRows(app) > 0; })) << app.shownNames().toStdString();
    const int rowsBefore = pressSetRows(app);
    peer.answerToolCallFrom("modify_active_workout", [](const FakeChatCompletionsPeer::Received &request) {
        PeerJson workout = assistContext(request);
        if (!addAssistSet(workout, kAssistPress))
            return PeerJson{{"workout", "no running workout in the context"}};
        return PeerJson{{"workout", workout}};
    });
    peer.answerText(std::string("I added a set to the incline press. Keep the shoulder blades back:\n\n[exercise:") + kAssistPress + "]");
    ASSERT_TRUE(app.clickNamed("overviewAssistant")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("aiAssistantPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(askAssistant(app, kAssistQuestion));
    ASSERT_TRUE(app.waitFor("aiReference_exercise", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("aiUndo")) << "the change can be undone";
    ASSERT_EQ(peer.received().size(), 2u);
    EXPECT_TRUE(assistContext(peer.received()[0]).is_object()) << "the running workout was the model's context";
    app.screenshot("assistant-01-reference-card-undo", 1500);
    // The assistant covers the overview: closed, it shows the added set; opened again, the answer is there.
    const auto overviewCounts = [&](int sets) {
        if (!app.clickNamed("aiClose") || !app.waitUntil([&app] { return !app.find("aiAssistantPage"); }))
            return testing::AssertionFailure() << "the assistant did not close";
        if (!app.waitUntil([&] { return pressSetRows(app) == sets; }))
            return testing::AssertionFailure() << "the overview counts " << pressSetRows(app) << " sets of the press, not " << sets;
        if (!app.clickNamed("overviewAssistant") || !app.waitFor("aiAssistantPage"))
            return testing::AssertionFailure() << "the assistant did not open again: " << app.shownNames().toStdString();
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(overviewCounts(rowsBefore + 1)) << "the assistant's set is in the workout";
    ASSERT_TRUE(app.waitFor("aiUndo")) << "the answer stays: " << app.shownNames().toStdString();

    // "Undo changes", confirmed, puts the workout back as it was and takes the exchange back.
    ASSERT_TRUE(app.clickNamed("aiUndo"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Undo")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return !app.find("aiUndo") && !app.find("aiReference_exercise"); }))
        << "nothing is left to undo";
    app.screenshot("assistant-02-undone");
    EXPECT_TRUE(overviewCounts(rowsBefore)) << "the undone workout";

    // A plain question, answered, before the fault.
    peer.answerText(kAssistFormAnswer);
    ASSERT_TRUE(askAssistant(app, kAssistFormQuestion));
    ASSERT_TRUE(app.waitUntil([&] { return assistBubbleTexts(app).contains(QString("answer: ") + kAssistFormAnswer); }, 30000))
        << assistBubbleTexts(app).join(" | ").toStdString();

    // The peer goes away mid-answer: the error shows, the input works again and the conversation is kept.
    const QStringList before = assistBubbleTexts(app);
    ASSERT_TRUE(before.contains(QString("user: ") + kAssistFormQuestion)) << before.join(" | ").toStdString();
    peer.dropMidAnswer(kAssistRestAnswer);
    ASSERT_TRUE(askAssistant(app, kAssistRestQuestion));
    ASSERT_TRUE(app.waitForText("Something went wrong. Please try again.", 30000)) << assistBubbleTexts(app).join(" | ").toStdString();
    QQuickItem *field = app.find("aiInputField");
    ASSERT_TRUE(field);
    EXPECT_TRUE(app.waitUntil([field] { return field->isEnabled(); })) << "the input works again";
    for (const QString &kept : before)
        EXPECT_TRUE(assistBubbleTexts(app).contains(kept)) << "kept: " << kept.toStdString();
    app.screenshot("assistant-03-dropped-answer");
    // Asked again, the question is answered.
    peer.answerText(kAssistRestAnswer);
    ASSERT_TRUE(askAssistant(app, kAssistRestQuestion));
    EXPECT_TRUE(app.waitUntil([&] { return assistBubbleTexts(app).contains(QString("answer: ") + kAssistRestAnswer); }, 30000))
        << assistBubbleTexts(app).join(" | ").toStdString();
    for (const QString &kept : before)
        EXPECT_TRUE(assistBubbleTexts(app).contains(kept)) << "kept: " << kept.toStdString();
    app.screenshot("assistant-04-asked-again");
    ASSERT_TRUE(app.clickNamed("aiClose"));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("aiAssistantPage"); }));

    // Support, from the profile tab's account menu: a bad address is refused and stores nothing.
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.clickNamed("overviewBack")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("backAction")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("largeTab3")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_support")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("supportPage")) << app.shownNames().toStdString();
    QQuickItem *subject = app.waitFor("subjectField");
    ASSERT_TRUE(subject);
    ASSERT_TRUE(app.click(subject->findChild<QQuickItem *>("dropdown")));
    ASSERT_TRUE(app.click(app.waitForText("Questions or Problems with the app"))) << app.shownNames().toStdString();
    QQuickItem *email = app.find("emailField");
    ASSERT_TRUE(email);
    ASSERT_TRUE(app.type(email, "a@b"));
    ASSERT_TRUE(app.type(app.find("messageField"), "The assistant added a set, can I see where?"));
    const QString picture = QUrl(QString::fromStdString(roadPicture(install, "Assistant screen", QColor("#00897B")))).toLocalFile();
    {
        FileDialogAnswer pick(picture);
        ASSERT_TRUE(app.clickNamed("addAttachment"));
        ASSERT_TRUE(app.waitUntil([&pick] { return pick.answered(); })) << "no file dialog";
        app.waitUntil([] { return false; }, 500);
        ASSERT_TRUE(pick.refusal().isEmpty()) << pick.refusal().toStdString();
    }
    ASSERT_TRUE(app.waitFor("selectedFiles", "Selected one file")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("supportSend"));
    ASSERT_TRUE(app.waitForText("Not a valid Email Address")) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1000);
    EXPECT_TRUE(storedTickets().empty()) << "the refused ticket is not stored";
    EXPECT_TRUE(app.find("supportPage")) << "the form stays open";
    app.screenshot("support-01-refused-address");

    // With the account's address the ticket goes, its picture with it.
    ASSERT_TRUE(app.type(app.find("emailField"), kAssistAthlete));
    ASSERT_TRUE(app.clickNamed("supportSend"));
    ASSERT_TRUE(app.waitForText("Thanks for contacting us", 30000)) << app.shownNames().toStdString();
    app.screenshot("support-02-ticket-sent");
    std::vector<movara::backend::Json> tickets = storedTickets();
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].value("email", ""), kAssistAthlete);
    EXPECT_EQ(tickets[0].value("attachments", movara::backend::Json::array()).size(), 1u) << tickets[0].dump();
    ASSERT_TRUE(app.clickNamed("dialogButton_Okay")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("supportPage"); }));

    // The administrator answers it in the console and reads the assistant's conversation there.
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(signIn(app, kAssistAdmin, kAssistAdminPassword, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("moderatorDashboardButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("adminDashboardPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return openAdminTab(app, "Support Tickets"); })) << app.shownNames().toStdString();
    QQuickItem *ticket = app.waitFor("ticket0", {}, 20000);
    ASSERT_TRUE(ticket) << app.shownNames().toStdString();
    EXPECT_TRUE(app.findAll("ticketMessage", ticket).value(0)
                && app.findAll("ticketMessage", ticket).value(0)->property("text").toString().contains("The assistant added a set"));
    app.screenshot("support-03-console-tickets");
    QQuickItem *reply = app.findAll("replyAction", ticket).value(0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->property("text").toString(), "Reply in app");
    ASSERT_TRUE(app.click(reply));
    // The reply's text area stands in a scroll view whose content item the driver does not count as shown:
    // it is found in the dialog that the greeting's tick shows in, and clicked there as a user does.
    QQuickItem *greeting = app.waitFor("addGreeting");
    QQuickItem *replyField = greeting ? greeting->parentItem()->findChild<QQuickItem *>("replyField") : nullptr;
    ASSERT_TRUE(replyField) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(replyField, kAssistReply));
    app.screenshot("support-04-reply");
    ASSERT_TRUE(app.clickNamed("replySend"));
    EXPECT_TRUE(app.waitUntil([&] {
        QQuickItem *action = app.find("ticket0") ? app.findAll("replyAction", app.find("ticket0")).value(0) : nullptr;
        return action && action->property("text").toString() == "Open thread";
    }, 20000)) << "the ticket is answered";
    app.screenshot("support-05-replied");

    // The reply's dialog closes after the send; until it has gone, its overlay takes the tap on the tab.
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("replySend"); })) << app.shownNames().toStdString();
    ASSERT_TRUE(openAdminTab(app, "AI Conversations")) << app.shownNames().toStdString();
    QQuickItem *conversation = app.waitFor("conversation0", {}, 20000);
    ASSERT_TRUE(conversation) << app.shownNames().toStdString();
    app.screenshot("support-06-ai-conversations");
    ASSERT_TRUE(app.click(conversation));
    ASSERT_TRUE(app.waitFor("conversationDetailPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] {
        for (const char *name : {"toolUse", "toolResult"})
            for (QQuickItem *piece : app.findAll(QString::fromLatin1(name)))
                if (piece->property("text").toString().contains("modify_active_workout"))
                    return true;
        return false;
    })) << "the tool call is shown";
    app.screenshot("support-07-conversation-detail");
    ASSERT_TRUE(app.clickNamed("detailBack"));
    ASSERT_TRUE(app.clickNamed("adminBack"));

    // The athlete finds the answer in a new conversation with the administrator.
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(signIn(app, kAssistAthlete, kRoadPassword, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab0"));
    ASSERT_TRUE(app.clickNamed("largeTabBarMessages")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("chatThreadListPage")) << app.shownNames().toStdString();
    QQuickItem *row = nullptr;
    ASSERT_TRUE(app.waitUntil([&] { return (row = firstNamedLike(app.view().rootObject(), "threadRow_")) != nullptr; }, 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(row));
    // The ticket first, at its time, then the greeting and the reply.
    const auto bodies = [&app] {
        QStringList texts;
        for (QQuickItem *body : app.findAll("messageBody"))
            texts << body->property("text").toString();
        return texts;
    };
    EXPECT_TRUE(app.waitUntil([&] {
        const QStringList shown = bodies();
        return shown.size() == 2 && shown[0].contains("The assistant added a set") && shown[1].contains(kAssistReply);
    }, 20000)) << bodies().join(" | ").toStdString();
    app.screenshot("support-08-athlete-conversation");
}
