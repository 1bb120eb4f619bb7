// Large replies and events are read off the interface thread and handed back on it, in the order they came.

#include "embedding/api-binary-messenger.h"
#include "embedding/encodable-json.h"
#include "embedding/event-channel.h"
#include "embedding/in-order-decoding.h"
#include "embedding/json-message-codec.h"
#include "embedding/json-method-call.h"
#include "embedding/messenger-hub.h"
#include "embedding/method-channel.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace movara::embedding;
using movara::test_support::waitFor;
using movara::test_support::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

struct DecodingLink {
    MessengerHub hub;
    ApiBinaryMessenger app{hub.appApi()};
    BinaryMessenger &host = hub.hostMessenger();
};

/// A document of that many keys, each with a small map, as a real account's largest documents are made.
Json documentOf(int keys)
{
    Json document = Json::object();
    auto &members = document.get_ref<Json::object_t &>();
    members.reserve(size_t(keys));
    for (int i = 0; i < keys; ++i)
        members.emplace_back("key" + std::to_string(i), Json{{"reps", i % 20}, {"name", "set " + std::to_string(i)}});
    return document;
}

/// The longest time the interface thread's event loop went without serving a 2 ms timer while `until` did
/// not yet hold.
qint64 longestStallUntil(const std::function<bool()> &until)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(2);
    EXPECT_TRUE(waitUntil(until, 60'000));
    return std::max(longest, clock.elapsed() - last);
}

} // namespace

TEST(InOrderDecoding, AHundredThousandKeyDocumentIsReadWhileTheInterfaceKeepsServingItsTimers)
{
    DecodingLink link;
    const Json document = documentOf(100'000);
    const std::vector<uint8_t> envelope = jsonCodec::encodeSuccessEnvelope(document);
    link.host.setMessageHandler("movara/large", [&envelope](const uint8_t *, size_t, const ReplySender &reply) {
        reply.send(envelope);
    });

    // The same reading on this thread, for the time it takes and the value it gives.
    QElapsedTimer inline_;
    inline_.start();
    const Json readHere = jsonCodec::decodeEnvelope(envelope.data(), envelope.size());
    const qint64 inlineMs = inline_.elapsed();
    ASSERT_GE(inlineMs, 20) << "too small a document to tell a stall from a turn";

    QFuture<Json> answer = invokeJsonMethod(link.app, "movara/large", "get", Json());
    const qint64 stall = longestStallUntil([&answer] { return answer.isFinished(); });
    ASSERT_EQ(answer.resultCount(), 1);
    // Compared whole without printing: a difference would print megabytes.
    EXPECT_TRUE(answer.result() == readHere);
    EXPECT_EQ(answer.result().size(), document.size());
    // Copying the bytes out stays on this thread; the reading, which takes inlineMs here, does not.
    EXPECT_LT(stall, inlineMs / 2) << "read in " << inlineMs << " ms on the interface thread";
}

TEST(InOrderDecoding, ARepliesValuesAreHandedOverOnTheArrivingThreadInTheOrderTheyCame)
{
    const Qt::HANDLE interfaceThread = QThread::currentThreadId();
    std::atomic<bool> released = false;
    std::vector<std::string> handedOver;
    std::vector<Qt::HANDLE> readOn, handedOverOn;
    const std::vector<uint8_t> large(64, 'x'), small(8, 'y');
    // The large one is held until a timer of this thread lets it go: read here, it would never be let go.
    inOrderDecoding::decode(large.data(), large.size(), [&](const uint8_t *, size_t) -> inOrderDecoding::Handover {
        readOn.push_back(QThread::currentThreadId());
        for (int i = 0; i < 5000 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return [&] { handedOver.push_back("large"); handedOverOn.push_back(QThread::currentThreadId()); };
    }, 32);
    inOrderDecoding::decode(small.data(), small.size(), [&](const uint8_t *, size_t) -> inOrderDecoding::Handover {
        return [&] { handedOver.push_back("small"); handedOverOn.push_back(QThread::currentThreadId()); };
    }, 32);
    EXPECT_TRUE(handedOver.empty()) << "a small message waits for the large one before it";
    QTimer::singleShot(5, [&released] { released = true; });
    ASSERT_TRUE(waitUntil([&] { return handedOver.size() == 2; }));
    EXPECT_TRUE(released) << "the reading waited for its time-out, not for the timer";
    EXPECT_EQ(handedOver, (std::vector<std::string>{"large", "small"}));
    ASSERT_EQ(readOn.size(), 1u);
    EXPECT_NE(readOn[0], interfaceThread);
    EXPECT_EQ(handedOverOn, (std::vector<Qt::HANDLE>{interfaceThread, interfaceThread}));

    // With nothing ahead of it, a small message is handed over within the call, as before.
    inOrderDecoding::decode(small.data(), small.size(), [&](const uint8_t *, size_t) -> inOrderDecoding::Handover {
        return [&] { handedOver.push_back("at once"); };
    }, 32);
    EXPECT_EQ(handedOver.back(), "at once");
}

TEST(InOrderDecoding, ALargeEventKeepsItsPlaceInTheStreamAndReachesNobodyOnceCancelled)
{
    DecodingLink link;
    std::unique_ptr<EventSink> sink;
    StreamHandler handler;
    handler.onListen = [&](const EncodableValue &, std::unique_ptr<EventSink> events) {
        sink = std::move(events);
        return std::optional<StreamHandler::Error>();
    };
    EventChannel(link.host, "movara/events").setStreamHandler(handler);
    std::vector<Json> received;
    bool done = false;
    EventChannel::Listener listener;
    listener.onJsonEvent = [&](const Json &event) { received.push_back(event); };
    listener.onDone = [&] { done = true; };
    auto subscription = EventChannel(link.app, "movara/events").listen({}, listener);
    ASSERT_TRUE(waitUntil([&] { return sink != nullptr; }));

    const std::vector<uint8_t> largeEnvelope = jsonCodec::encodeSuccessEnvelope(documentOf(20'000));
    const Json large = jsonCodec::decodeEnvelope(largeEnvelope.data(), largeEnvelope.size());
    sink->sendEnvelope(largeEnvelope);
    sink->sendEnvelope(jsonCodec::encodeSuccessEnvelope(Json(2)));
    sink->endOfStream();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[0] == large);
    EXPECT_EQ(received[1], Json(2));

    received.clear();
    auto cancelled = EventChannel(link.app, "movara/events").listen({}, listener);
    sink.reset();
    ASSERT_TRUE(waitUntil([&] { return sink != nullptr; }));
    sink->sendEnvelope(largeEnvelope);
    // Cancelled once the event has reached the listening side, while it is being read.
    QCoreApplication::processEvents();
    cancelled->cancel();
    movara::test_support::drainEvents();
    QThread::msleep(200);
    movara::test_support::drainEvents();
    EXPECT_TRUE(received.empty());
}
