// The chat as an athlete and the coach use it, in the real App in the host's window: the coach's messages,
// the finished workout and its submitted sets wait in the athlete's conversation; the athlete reads and
// answers them on narrow and wide windows; the coach then finds the workout in the same conversation.

#include "road-steps.h"
#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDateTime>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace movara::test_support;
using movara::backend::DocumentWrite;
using movara::backend::Json;

namespace {

const QString kCoachPassword = QStringLiteral("Coach-2026-pass");

struct ChatRoadIds {
    std::string athlete;
    std::string coach;
    std::string thread = "road-chat";
};

/// The coach, a training partner and what they wrote before, as the server and their devices left it:
/// the coach's welcome and a picture message, the athlete's finished workout with its note and two
/// submitted sets (the first reviewed), the coach's replies to the workout and an unread question; a
/// second conversation with two unread messages.
bool seedChatRoad(const FreshInstall &install, ChatRoadIds &ids)
{
    auto &backend = movara::host::BackendHost::instance();
    const std::string mara = roadPicture(install, "Mara", QColor("#00897B"));
    const std::string kai = roadPicture(install, "Kai", QColor("#5E35B1"));
    const std::string depth = roadPicture(install, "Depth", QColor("#F4511E"));
    const std::string stance = roadPicture(install, "Stance", QColor("#3949AB"));
    const std::string lena = roadPicture(install, "Lena", QColor("#C0CA33"));
    bool seeded = false;
    backend.run<bool>(
        [&] {
            ids.athlete = backend.callerUid();
            if (ids.athlete.empty())
                return false;
            ids.coach = backend.accounts().signUp("mara@example.com", kCoachPassword.toStdString()).uid;
            const int64_t now = QDateTime::currentMSecsSinceEpoch();
            const int64_t day = 24 * 3600 * 1000;
            const std::string athlete = ids.athlete;
            const std::string coach = ids.coach;
            const std::string thread = "MessageThreads/" + ids.thread + "/Messages/";
            const auto message = [&](const std::string &id, const std::string &from, int64_t at, Json fields,
                                     std::vector<std::string> readers) {
                readers.push_back(from);
                Json data = {{"id", id}, {"sendByUid", from}, {"sendAt", at}, {"readByUids", readers}};
                data.update(fields);
                return DocumentWrite{DocumentWrite::Kind::set, thread + id, data, false};
            };
            const Json video = {{"id", "clip-set-2"}, {"fileType", "video"}, {"fileName", "squat-set-2.mp4"},
                                {"fileUrl", "https://cdn.example/squat-set-2.mp4"}, {"thumbnailUrl", depth}};
            const Json squat = {{"type", "BASE_EXERCISE"}, {"id", "road-squat"}, {"name", "Back Squat"},
                                {"presetId", "preset-squat"}, {"entryId", "entry-squat"}, {"createdBy", athlete},
                                {"isWeighted", true},
                                {"sets", Json::array({{{"id", "set-1"}, {"reps", 5}, {"weight", 80}, {"done", true}},
                                                      {{"id", "set-2"}, {"reps", 5}, {"weight", 85}, {"done", true},
                                                       {"attachment", video}, {"submissionClosed", true}},
                                                      {{"id", "set-3"}, {"reps", 4}, {"weight", 90}, {"done", true},
                                                       {"attachment", video}}})}};
            const Json workout = {{"id", "road-workout"}, {"name", "Leg Day"}, {"startedAt", now - day - 3600000},
                                  {"finishedAt", now - day}, {"note", "Legs felt heavy today"},
                                  {"exercises", Json::array({squat})}};
            backend.documents().commitAsServer({
                {DocumentWrite::Kind::set, "Users/" + coach,
                 {{"uid", coach}, {"email", "mara@example.com"}, {"username", "Mara Jensen"}, {"isCoach", true},
                  {"organizationId", "road-gym"}, {"userImageUrl", mara}},
                 true},
                {DocumentWrite::Kind::update, "Users/" + athlete,
                 {{"username", "Kai Berg"}, {"coachUid", coach}, {"userImageUrl", kai}}, false},
                {DocumentWrite::Kind::set, "Users/road-lena",
                 {{"uid", "road-lena"}, {"username", "Lena Park"}, {"organizationId", "road-gym"}, {"userImageUrl", lena}},
                 true},
                {DocumentWrite::Kind::set, "MessageThreads/" + ids.thread,
                 {{"id", ids.thread}, {"creatorUid", coach}, {"participantUids", {coach, athlete}},
                  {"organizationId", "road-gym"}, {"createdAt", now - 4 * day}, {"lastUpdate", now - 3600000}},
                 false},
                {DocumentWrite::Kind::set, "MessageThreads/road-lena-chat",
                 {{"id", "road-lena-chat"}, {"creatorUid", "road-lena"}, {"participantUids", {"road-lena", athlete}},
                  {"organizationId", "road-gym"}, {"createdAt", now - 5 * day}, {"lastUpdate", now - 2 * day}},
                 false},
                message("welcome", coach, now - 4 * day,
                        {{"body", "Welcome to the team, Kai! Your plan for the week is at www.movara.app/plan"}}, {athlete}),
                message("question", athlete, now - 4 * day + 3600000, {{"body", "Thanks! How deep should my squats be?"}},
                        {coach}),
                message("pictures", coach, now - 3 * day,
                        {{"body", "Aim for this depth, and keep this stance:"},
                         {"attachments", Json::array({{{"id", "pic-depth"}, {"fileType", "image"}, {"fileName", "depth.png"},
                                                       {"fileUrl", depth}},
                                                      {{"id", "pic-stance"}, {"fileType", "image"}, {"fileName", "stance.png"},
                                                       {"fileUrl", stance}}})}},
                        {athlete}),
                message("workout", athlete, now - day,
                        {{"referenceWorkoutId", "road-workout"}, {"isOriginalReferenceMessage", true}, {"sendToUid", coach},
                         {"body", "Legs felt heavy today"}},
                        {coach}),
                message("set-2", athlete, now - day + 60000,
                        {{"referenceWorkoutId", "road-workout"}, {"referencingExerciseId", "entry-squat"},
                         {"referencingSetId", "set-2"}, {"referencingPresetId", "preset-squat"},
                         {"referencingParentPresetId", "preset-squat"}, {"isOriginalReferenceMessage", true},
                         {"sendToUid", coach}, {"attachments", Json::array({video})}, {"body", "Was my depth ok here?"}},
                        {coach}),
                message("set-3", athlete, now - day + 120000,
                        {{"referenceWorkoutId", "road-workout"}, {"referencingExerciseId", "entry-squat"},
                         {"referencingSetId", "set-3"}, {"referencingPresetId", "preset-squat"},
                         {"referencingParentPresetId", "preset-squat"}, {"isOriginalReferenceMessage", true},
                         {"sendToUid", coach}, {"attachments", Json::array({video})}},
                        {coach}),
                message("reply-1", coach, now - day + 3600000,
                        {{"replyToMessageId", "workout"}, {"body", "Strong session. Next time add 2.5 kg to the squat."}}, {}),
                message("reply-2", coach, now - day + 3700000,
                        {{"replyToMessageId", "workout"}, {"body", "And keep your rests at 90 seconds."}}, {}),
                message("ask", coach, now - 3600000, {{"body", "Send me a video of your next heavy set, please."}}, {}),
                {DocumentWrite::Kind::set, "MessageThreads/road-lena-chat/Messages/l1",
                 {{"id", "l1"}, {"sendByUid", "road-lena"}, {"sendAt", now - 2 * day - 60000}, {"readByUids", {"road-lena"}},
                  {"body", "Are you joining the Saturday session?"}},
                 false},
                {DocumentWrite::Kind::set, "MessageThreads/road-lena-chat/Messages/l2",
                 {{"id", "l2"}, {"sendByUid", "road-lena"}, {"sendAt", now - 2 * day}, {"readByUids", {"road-lena"}},
                  {"body", "Bring chalk!"}},
                 false},
                {DocumentWrite::Kind::set, "WorkoutThreads/road-workout",
                 {{"id", "road-workout"}, {"creatorUid", athlete}, {"coachUid", coach}, {"unreadMessages", Json::object()},
                  {"lastEdit", now - day}, {"createdAt", now - day}, {"activityType", "finished"}, {"workout", workout},
                  {"organizationId", "road-gym"}},
                 false},
                {DocumentWrite::Kind::set, "WorkoutThreads/road-workout/Exercises/Exercises",
                 {{"exercises", Json::array({squat})}}, false},
                {DocumentWrite::Kind::set, "Users/" + athlete + "/ExerciseEntries/entry-squat", squat, false},
            });
            return true;
        },
        [&seeded](bool done) { seeded = done; }, [](const movara::backend::BackendError &) {});
    return waitUntil([&seeded] { return seeded; });
}

/// Opens a location of the App as a link does.
bool chatRoadNavigate(RoadDriver &app, const QString &location)
{
    QQuickItem *navigator = app.find("rootNavigator");
    QObject *router = navigator ? navigator->property("router").value<QObject *>() : nullptr;
    bool opened = false;
    return router && QMetaObject::invokeMethod(router, "navigate", Q_RETURN_ARG(bool, opened), Q_ARG(QString, location)) &&
           opened;
}

void chatRoadSettle(RoadDriver &app, int ms = 1200)
{
    app.waitUntil([] { return false; }, ms);
}

} // namespace

TEST(Road, AnAthleteAndTheCoachTalkAboutAFinishedWorkout)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "kai@example.com", failure)) << failure;
    ChatRoadIds ids;
    ASSERT_TRUE(seedChatRoad(install, ids));

    // A narrow window: the home page's messages button carries the unread count and opens the list.
    ASSERT_TRUE(app.resize(800, 900));
    ASSERT_TRUE(app.waitFor("allUnreadMessagesBadge")) << app.shownNames().toStdString();
    chatRoadSettle(app);
    app.screenshot("chat-01-home-800");
    ASSERT_TRUE(app.clickNamed("allMessagesButton"));
    ASSERT_TRUE(app.waitFor("chatThreadListPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("threadRow_" + QString::fromStdString(ids.thread)));
    chatRoadSettle(app);
    app.screenshot("chat-02-list-800");

    // The conversation opens as a page of its own; the athlete answers with a link.
    ASSERT_TRUE(app.clickNamed("threadRow_" + QString::fromStdString(ids.thread)));
    ASSERT_TRUE(app.waitFor("mainChatThreadPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("messageItem_ask"));
    chatRoadSettle(app);
    app.screenshot("chat-03-conversation-800");
    ASSERT_TRUE(app.type(app.find("messageField"), "Will do! Here is the clip: https://example.org/squat"));
    ASSERT_TRUE(app.clickNamed("sendButton"));
    // The sent message stands at the bottom, the composer is empty again.
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("messageField")->property("text").toString().isEmpty(); }));
    chatRoadSettle(app);
    app.screenshot("chat-04-sent-800");
    ASSERT_TRUE(app.clickNamed("chatClose"));
    ASSERT_TRUE(app.waitFor("chatThreadListPage"));

    // Just below the wide layout a tap still opens a page.
    ASSERT_TRUE(app.resize(1199, 900));
    chatRoadSettle(app);
    app.screenshot("chat-05-list-1199");
    ASSERT_TRUE(app.clickNamed("threadRow_road-lena-chat"));
    ASSERT_TRUE(app.waitFor("mainChatThreadPage"));
    chatRoadSettle(app);
    app.screenshot("chat-06-conversation-1199");
    ASSERT_TRUE(app.clickNamed("chatClose"));
    ASSERT_TRUE(app.waitFor("chatThreadListPage"));

    // From 1200 the conversation stands beside the list; the workout's replies open its discussion.
    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(app.clickNamed("threadRow_" + QString::fromStdString(ids.thread)));
    ASSERT_TRUE(app.waitFor("mainChatThreadPage"));
    ASSERT_TRUE(app.waitFor("messageItem_workout"));
    chatRoadSettle(app);
    app.screenshot("chat-07-master-detail-1280");
    QQuickItem *workoutMessage = app.find("messageItem_workout");
    ASSERT_TRUE(workoutMessage);
    const QList<QQuickItem *> replies = app.findAll("repliesRow", workoutMessage);
    ASSERT_FALSE(replies.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(replies.first()));
    ASSERT_TRUE(app.waitFor("workoutPanel")) << app.shownNames().toStdString();
    chatRoadSettle(app, 2000);
    app.screenshot("chat-08-workout-discussion-1280");
    ASSERT_TRUE(app.clickNamed("chatClose"));

    // Back in the conversation the reply thread stays open in the side panel, here at 1600.
    ASSERT_TRUE(app.resize(1600, 1000));
    ASSERT_TRUE(app.waitFor("chatSidePanel")) << app.shownNames().toStdString();
    chatRoadSettle(app);
    app.screenshot("chat-09-side-panel-1600");

    // The coach signs in and finds the workout and the sets in the same conversation.
    ASSERT_TRUE(chatRoadNavigate(app, "/home"));
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("loginButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.waitFor("emailField"), "mara@example.com"));
    ASSERT_TRUE(app.type(app.find("passwordField"), kCoachPassword));
    ASSERT_TRUE(app.clickNamed("loginButton"));
    // A coach of an organisation lands in the coaching workspace.
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("coachingNavigationPage") != nullptr; }, 20000))
        << app.shownNames().toStdString();
    chatRoadSettle(app, 1500);
    // The workspace's messages list the conversation with the athlete.
    ASSERT_TRUE(chatRoadNavigate(app, "/coaching/messages"));
    ASSERT_TRUE(app.waitFor("threadRow_" + QString::fromStdString(ids.thread))) << app.shownNames().toStdString();
    chatRoadSettle(app, 1500);
    app.screenshot("chat-10a-coach-workspace-messages-1280");
    // The conversation is open by its address too.
    ASSERT_TRUE(chatRoadNavigate(app, "/messages/" + QString::fromStdString(ids.thread)));
    ASSERT_TRUE(app.waitFor("messageItem_set-2")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *set = app.find("messageItem_set-2");
        return set && !app.findAll("setReferenceCard", set).isEmpty();
    })) << "the set's logged exercise is loaded";
    chatRoadSettle(app, 2000);
    app.screenshot("chat-10-coach-1280");
    ASSERT_TRUE(app.resize(800, 900));
    chatRoadSettle(app, 1500);
    app.screenshot("chat-11-coach-800");

    // The set's card opens the set's review page.
    ASSERT_TRUE(app.resize(1280, 900));
    chatRoadSettle(app);
    QQuickItem *setMessage = app.find("messageItem_set-2");
    ASSERT_TRUE(setMessage);
    const QList<QQuickItem *> setCards = app.findAll("setReferenceCard", setMessage);
    ASSERT_FALSE(setCards.isEmpty());
    ASSERT_TRUE(app.click(setCards.first()));
    ASSERT_TRUE(app.waitFor("exerciseSetNotePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.find("setInfoSummary"));
    app.screenshot("chat-12-set-review");
}
