// The conversations, assistant and console steps as their users feel them, each as the median over several runs
// of the program (each run a process of its own on a fresh install, with a fake chat-completions peer on
// loopback that answers at once):
//   thread-list-50      a click on the home page's messages button until the list of 50 conversations shows
//                       the newest one
//   conversation-1000   a click on a conversation of 1,000 messages until its latest message shows
//   send-text           a click on send until the typed message is listed in the conversation
//   assistant-answer    a click on the workout assistant's send button until the peer's answer shows
//   console-recordings  a click on the administrator console's recordings tab until its first recording shows
//                       (an account with 1,000 recorded sets)
// Beside them, in the same runs, a plain Qt Quick page of a few texts loaded into a fresh view until it is
// shown. Prints each step's median and its ratio to that.
//
//   xvfb-run -a build-release/bin/messaging_road_benchmark [runs]   (or QT_QPA_PLATFORM=offscreen; default 5 runs)

#include "e2e/periphery-steps.h"
#include "e2e/road-steps.h"
#include "process-runs.h"
#include "recorded-sets-seed.h"
#include "support/fake-chat-completions-peer.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickItem>

#include <cstdio>
#include <string>
#include <vector>

using movara::backend::DocumentWrite;
using movara::backend::Json;
using movara::benchmarks::timedClick;
using movara::test_support::RoadDriver;

namespace {

constexpr int kThreads = 50;
constexpr int kLongThreadMessages = 1000;
constexpr int kRecordedEntries = 100;
constexpr int kSetsPerRecordedEntry = 10;
const std::string kLongThread = "bench-long";

std::string threadId(int index)
{
    return "bench-thread-" + std::to_string(index);
}

/// What earlier days left the signed-in athlete, as the server and the other devices wrote it: 50 conversations
/// with partners of the organisation (one of them 1,000 messages long, the others a message each), 1,000
/// recorded sets, and the administrator's role; false when nobody is signed in.
bool seedAccount()
{
    return movara::test_support::runForSignedInUser([](movara::host::BackendHost &backend, const std::string &uid) {
        const int64_t now = QDateTime::currentMSecsSinceEpoch();
        std::vector<DocumentWrite> writes;
        writes.push_back({DocumentWrite::Kind::update, "Users/" + uid, {{"isAdmin", true}, {"username", "Kai Berg"}}, false});
        const auto thread = [&](const std::string &id, const std::string &partner, int64_t lastUpdate) {
            writes.push_back({DocumentWrite::Kind::set, "Users/" + partner,
                              {{"uid", partner}, {"username", "Partner " + partner}, {"organizationId", "road-gym"}}, true});
            writes.push_back({DocumentWrite::Kind::set, "MessageThreads/" + id,
                              {{"id", id}, {"creatorUid", partner}, {"participantUids", {partner, uid}},
                               {"organizationId", "road-gym"}, {"createdAt", lastUpdate - 86'400'000LL},
                               {"lastUpdate", lastUpdate}},
                              false});
        };
        const auto message = [&](const std::string &threadId, const std::string &id, const std::string &from, int64_t at) {
            writes.push_back({DocumentWrite::Kind::set, "MessageThreads/" + threadId + "/Messages/" + id,
                              {{"id", id}, {"sendByUid", from}, {"sendAt", at}, {"readByUids", {from, uid}},
                               {"body", "Message " + id + " of the conversation"}},
                              false});
        };
        for (int t = 0; t < kThreads - 1; ++t) {
            const int64_t at = now - (t + 1) * 3'600'000LL;
            thread(threadId(t), "bench-partner-" + std::to_string(t), at);
            message(threadId(t), "only", "bench-partner-" + std::to_string(t), at);
        }
        const int64_t longStart = now - kLongThreadMessages * 3'600'000LL;
        // The long conversation is the newest, listed first.
        thread(kLongThread, "bench-partner-long", now);
        for (int m = 0; m < kLongThreadMessages; ++m)
            message(kLongThread, "m" + std::to_string(m), m % 3 ? uid : std::string("bench-partner-long"),
                    longStart + m * 3'600'000LL);
        for (DocumentWrite &recorded : movara::benchmarks::recordedSetsWrites(uid, now, kRecordedEntries, kSetsPerRecordedEntry))
            writes.push_back(std::move(recorded));
        backend.documents().commitAsServer(writes);
    });
}

/// Whether a shown message of the open conversation reads `body`.
bool messageListed(const RoadDriver &app, const QString &body)
{
    for (QQuickItem *shown : app.findAll("messageBody"))
        if (shown->property("text").toString() == body)
            return true;
    return false;
}

/// One run in this process; prints "step milliseconds" lines, or fails with 1.
int oneRun()
{
    using namespace movara::test_support;
    const FreshInstall install;
    FakeChatCompletionsPeer peer;
    if (!chooseAiPeer(install, peer.baseUrl()))
        return 1;
    RoadDriver app;
    movara::benchmarks::reportPlainPage();
    std::string failure;
    const auto failed = [&](const char *step) { return movara::benchmarks::failedRunStep(app, step, failure); };
    if (!movara::test_support::resized(app, 1280, 800, failure))
        return failed("the window's size");
    if (!signUpAndJoin(app, QStringLiteral("bench@example.com"), failure))
        return failed("signing up");
    if (!seedAccount())
        return failed("seeding the account");

    // The conversations: the list, the long one, a message sent in it. A wide window shows the messages button
    // in its tab bar.
    QElapsedTimer clock;
    QQuickItem *messages = app.waitFor("largeTabBarMessages", {}, 30000);
    QQuickItem *longRow = nullptr;
    if (!timedClick(app, messages, clock)
        || !(longRow = app.waitFor("threadRow_" + QString::fromStdString(kLongThread), {}, 30000)))
        return failed("the thread list");
    std::printf("thread-list-50 %lld\n", static_cast<long long>(clock.elapsed()));
    const QString latest = QStringLiteral("messageItem_m%1").arg(kLongThreadMessages - 1);
    if (!timedClick(app, longRow, clock) || !app.waitFor(latest, {}, 30000))
        return failed("the long conversation");
    std::printf("conversation-1000 %lld\n", static_cast<long long>(clock.elapsed()));
    const QString body = QStringLiteral("See you at the gym at six");
    QQuickItem *send = app.type(app.find("messageField"), body) ? app.find("sendButton") : nullptr;
    if (!timedClick(app, send, clock) || !app.waitUntil([&] { return messageListed(app, body); }, 30000))
        return failed("sending a message");
    std::printf("send-text %lld\n", static_cast<long long>(clock.elapsed()));
    if (!app.clickNamed("chatClose") && !openLocation(app, QStringLiteral("/home")))
        return failed("leaving the conversation");
    openLocation(app, QStringLiteral("/home"));

    // The assistant of a running workout, its model answering at once; the overview offers it below 992 pixels.
    if (!startSupersetsWorkout(app, failure))
        return failed("the workout");
    if (!movara::test_support::resized(app, 900, 800, failure))
        return failed("the window's size");
    if (!app.clickNamed("overviewAssistant", {}, 20000))
        return failed("the workout's assistant");
    const QString question = QStringLiteral("How long should I rest between these sets?");
    QQuickItem *ask = app.type(app.waitFor("aiInputField", {}, 20000), question) ? app.find("aiSendButton") : nullptr;
    const QString answer = QStringLiteral("Rest about ninety seconds between the supersets.");
    peer.answerText(answer.toStdString());
    if (!timedClick(app, ask, clock) || !app.waitForText(answer, 30000))
        return failed("the assistant's answer");
    std::printf("assistant-answer %lld\n", static_cast<long long>(clock.elapsed()));

    // The administrator console's recordings, from the profile tab.
    if (!movara::test_support::resized(app, 1280, 800, failure))
        return failed("the window's size");
    if (!openLocation(app, QStringLiteral("/home")) || !app.clickNamed("largeTab3", {}, 20000)
        || !app.clickNamed("moderatorDashboardButton", {}, 20000) || !app.waitFor("adminDashboardPage", {}, 20000))
        return failed("the console");
    QQuickItem *recordingsTab = app.waitFor("adminTab4", {}, 20000);
    if (!timedClick(app, recordingsTab, clock) || !app.waitFor("recording0", {}, 30000))
        return failed("the console's recordings");
    std::printf("console-recordings %lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return movara::benchmarks::walkBenchmarkMain(argc, argv, oneRun, {"thread-list-50", "conversation-1000", "send-text",
                                                                      "assistant-answer", "console-recordings"});
}
