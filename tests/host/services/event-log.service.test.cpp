#include "backend-services-fixture.h"

#include "embedding/method-channel.h"
#include "host/services/event-log/event-log.service.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <chrono>
#include <future>
#include <thread>

using namespace movara;
using embedding::EncodableMap;
using embedding::MethodChannel;
using movara::test_support::waitFor;

namespace {

class EventLogTest : public test_support::BackendServicesTest {
protected:
    std::shared_ptr<host::EventLogService> analytics =
        host::EventLogService::create(hub.hostMessenger(), backend, "movara/analytics", "analytics.jsonl");
    std::shared_ptr<host::EventLogService> crashes =
        host::EventLogService::create(hub.hostMessenger(), backend, "movara/crash_reporting", "crashes.jsonl");

    /// The methods recorded in an event file, in the order of its lines.
    std::vector<std::string> recordedMethods(const QString &fileName)
    {
        QFile file(QDir(backend.dataDir()).filePath("events/" + fileName));
        std::vector<std::string> methods;
        if (!file.open(QIODevice::ReadOnly))
            return methods;
        while (!file.atEnd())
            methods.push_back(backend::Json::parse(file.readLine().toStdString()).at("method").get<std::string>());
        return methods;
    }
};

TEST_F(EventLogTest, AnEventIsAnsweredWhileTheBackEndIsStillBusy)
{
    // The back end stays busy until the event has been answered: a start with an account queues its document
    // reads there at the same time as its analytics calls, and waits for the analytics' answers.
    std::promise<void> released;
    std::shared_future<void> release = released.get_future().share();
    backend.postToWorker([release] { release.wait_for(std::chrono::seconds(10)); });

    const QFuture<embedding::EncodableValue> logged =
        MethodChannel(appMessenger, "movara/analytics").invokeMethod("logEvent", EncodableMap{{"name", "app_open"}});
    const bool answered = waitFor(logged, 3000);
    released.set_value();

    ASSERT_TRUE(answered);
    EXPECT_EQ(recordedMethods("analytics.jsonl"), std::vector<std::string>{"logEvent"});
}

TEST_F(EventLogTest, AnEventIsWrittenWithoutATurnOfTheInterfaceThread)
{
    // At a start the interface thread is busy drawing the splash and the menu bar while the analytics calls
    // go out one after the other; a call that waited for its turn there would hold up the next.
    const QFuture<embedding::EncodableValue> logged =
        MethodChannel(appMessenger, "movara/analytics").invokeMethod("logEvent", EncodableMap{{"name", "app_open"}});
    QDeadlineTimer deadline(3000);
    while (recordedMethods("analytics.jsonl").empty() && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(recordedMethods("analytics.jsonl"), std::vector<std::string>{"logEvent"});
    EXPECT_TRUE(waitFor(logged)) << "and answered once the thread takes it up";
}

TEST_F(EventLogTest, EachLogKeepsItsOwnCallsInTheOrderTheyCame)
{
    QList<QFuture<embedding::EncodableValue>> calls;
    for (const char *method : {"setUserId", "setUserProperty", "logEvent"}) {
        calls.append(MethodChannel(appMessenger, "movara/analytics").invokeMethod(method, EncodableMap{}));
        calls.append(MethodChannel(appMessenger, "movara/crash_reporting").invokeMethod(method, EncodableMap{}));
    }
    for (const QFuture<embedding::EncodableValue> &call : calls)
        ASSERT_TRUE(waitFor(call));

    const std::vector<std::string> expected{"setUserId", "setUserProperty", "logEvent"};
    EXPECT_EQ(recordedMethods("analytics.jsonl"), expected);
    EXPECT_EQ(recordedMethods("crashes.jsonl"), expected);
}

} // namespace
