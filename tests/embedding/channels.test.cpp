#include "embedding/api-binary-messenger.h"
#include "embedding/event-channel.h"
#include "embedding/json-method-call.h"
#include "embedding/messenger-hub.h"
#include "embedding/method-channel.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace movara::embedding;
using movara::test_support::waitFor;
using movara::test_support::waitUntil;

namespace {

/// Host and App ends joined the way the real program joins them: the App speaks only through the C table.
struct Link {
    MessengerHub hub;
    ApiBinaryMessenger app{hub.appApi()};
    BinaryMessenger &host = hub.hostMessenger();
};

template <typename E> E failureOf(const QFuture<EncodableValue> &future)
{
    try {
        future.result();
    } catch (const E &e) {
        return e;
    }
    throw std::logic_error("the future did not fail as expected");
}

} // namespace

TEST(MethodChannel, CallsAHostHandlerAcrossTheCAbi)
{
    Link link;
    MethodChannel(link.host, "movara/echo").setMethodCallHandler([](const MethodCall &call, const MethodResult &result) {
        if (call.method == "echo")
            result.success(EncodableMap{{"echoed", call.arguments}});
        else
            result.error("bad-method", "unknown: " + call.method, EncodableValue(int32_t(42)));
    });

    const MethodChannel channel(link.app, "movara/echo");
    auto echoed = channel.invokeMethod("echo", EncodableList{"Grüße", 1.5});
    ASSERT_TRUE(waitFor(echoed));
    EXPECT_EQ(echoed.result(), (EncodableValue(EncodableMap{{"echoed", EncodableList{"Grüße", 1.5}}})));

    auto failed = channel.invokeMethod("other");
    ASSERT_TRUE(waitFor(failed));
    const auto error = failureOf<PlatformException>(failed);
    EXPECT_EQ(error.code(), "bad-method");
    EXPECT_EQ(error.message().value(), "unknown: other");
    EXPECT_EQ(error.details(), EncodableValue(int32_t(42)));
}

TEST(MethodChannel, ReportsAMissingHandlerInsteadOfWaiting)
{
    Link link;
    auto noHandler = MethodChannel(link.app, "movara/nobody").invokeMethod("anything");
    ASSERT_TRUE(waitFor(noHandler));
    EXPECT_NO_THROW(failureOf<MissingPluginException>(noHandler));

    // A handler that drops its result unanswered, or answers "not implemented", reads the same to the caller.
    MethodChannel(link.host, "movara/silent").setMethodCallHandler([](const MethodCall &call, const MethodResult &result) {
        if (call.method == "decline")
            result.notImplemented();
    });
    for (const char *method : {"drop", "decline"}) {
        auto silent = MethodChannel(link.app, "movara/silent").invokeMethod(method);
        ASSERT_TRUE(waitFor(silent));
        EXPECT_NO_THROW(failureOf<MissingPluginException>(silent)) << method;
    }
}

// The answer of a call read with its failure as a value: a success, an error envelope with all it carries, and
// the faults that are no answer (no handler) which still fail the future.
TEST(MethodChannel, SettlesAnErrorEnvelopeAsTheReplysFailureWithoutFailingTheFuture)
{
    Link link;
    MethodChannel(link.host, "movara/fetch").setMethodCallHandler([](const MethodCall &call, const MethodResult &result) {
        if (call.method == "fetch")
            result.success(EncodableMap{{"fetched", true}});
        else
            result.error("unavailable", "offline", EncodableValue(int32_t(7)));
    });
    auto fetched = invokeJsonMethodForReply(link.app, "movara/fetch", "fetch", nlohmann::ordered_json());
    ASSERT_TRUE(waitFor(fetched));
    EXPECT_EQ(fetched.result().value, (nlohmann::ordered_json{{"fetched", true}}));
    EXPECT_FALSE(fetched.result().failure);

    auto offline = invokeJsonMethodForReply(link.app, "movara/fetch", "other", nlohmann::ordered_json());
    ASSERT_TRUE(waitFor(offline));
    JsonMethodReply reply;
    ASSERT_NO_THROW(reply = offline.result());
    ASSERT_TRUE(reply.failure);
    EXPECT_EQ(reply.failure->code(), "unavailable");
    EXPECT_EQ(reply.failure->message().value(), "offline");
    EXPECT_EQ(reply.failure->details(), EncodableValue(int32_t(7)));
    EXPECT_STREQ(reply.failure->what(), "unavailable: offline");

    auto nobody = invokeJsonMethodForReply(link.app, "movara/nobody", "fetch", nlohmann::ordered_json());
    ASSERT_TRUE(waitFor(nobody));
    EXPECT_THROW(nobody.result(), MissingPluginException);
}

TEST(MethodChannel, AnswersAThrowingHandlerAndMalformedCallsWithErrors)
{
    Link link;
    MethodChannel(link.host, "movara/throws").setMethodCallHandler([](const MethodCall &, const MethodResult &) {
        throw std::runtime_error("boom");
    });
    auto thrown = MethodChannel(link.app, "movara/throws").invokeMethod("x");
    ASSERT_TRUE(waitFor(thrown));
    EXPECT_EQ(failureOf<PlatformException>(thrown).code(), "internal");

    std::vector<uint8_t> reply;
    bool answered = false;
    link.app.send("movara/throws", {0xFF, 0x00}, [&](const uint8_t *data, size_t size) {
        reply.assign(data, data + size);
        answered = true;
    });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_THROW(StandardMethodCodec::decodeEnvelope(reply.data(), reply.size()), PlatformException);
}

TEST(MessengerHub, RunsAnAtOnceHandlerInTheSendAndStillAnswersOnALaterTurn)
{
    Link link;
    std::vector<std::string> order;
    std::optional<ReplySender> later;
    link.host.setMessageHandlerAtOnce("movara/now", [&](const uint8_t *data, size_t size, const ReplySender &reply) {
        const std::string text(reinterpret_cast<const char *>(data), size);
        order.push_back("handled " + text);
        if (text == "answer now")
            reply.send(reinterpret_cast<const uint8_t *>("now"), 3);
        else
            later = reply;
    });
    link.host.setMessageHandler("movara/queued", [&](const uint8_t *, size_t, const ReplySender &reply) {
        order.push_back("queued");
        reply.send(reinterpret_cast<const uint8_t *>("q"), 1);
    });
    const auto send = [&](const char *channel, const std::string &text) {
        link.app.send(channel, std::vector<uint8_t>(text.begin(), text.end()), [&order](const uint8_t *data, size_t size) {
            order.push_back("answered " + std::string(reinterpret_cast<const char *>(data), size));
        });
    };

    // The queued channel's message, sent first, is still waiting when the at-once one has been handled.
    send("movara/queued", "");
    send("movara/now", "answer now");
    send("movara/now", "answer later");
    EXPECT_EQ(order, (std::vector<std::string>{"handled answer now", "handled answer later"}));
    ASSERT_TRUE(waitUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<std::string>{"handled answer now", "handled answer later", "queued", "answered q",
                                               "answered now"}));

    // An answer given after the call reaches the sender as it is given.
    ASSERT_TRUE(later);
    later->send(reinterpret_cast<const uint8_t *>("then"), 4);
    EXPECT_EQ(order.back(), "answered then");

    // Cleared, the channel answers empty, as every channel without a handler does.
    link.host.setMessageHandlerAtOnce("movara/now", {});
    send("movara/now", "anyone");
    ASSERT_TRUE(waitUntil([&] { return order.back() == "answered "; }));
}

TEST(MessengerHub, RunsAnAtOnceHandlerOnItsOwnThreadWhenTheSenderIsOnAnother)
{
    Link link;
    std::atomic<QThread *> handledOn = nullptr;
    link.host.setMessageHandlerAtOnce("movara/now", [&](const uint8_t *, size_t, const ReplySender &reply) {
        handledOn = QThread::currentThread();
        reply.send(reinterpret_cast<const uint8_t *>("ok"), 2);
    });
    std::atomic<bool> answered = false;
    std::thread sender([&] {
        link.app.send("movara/now", {}, [&](const uint8_t *, size_t size) { answered = size == 2; });
    });
    sender.join();
    EXPECT_EQ(handledOn.load(), nullptr) << "handled within a send from another thread";
    ASSERT_TRUE(waitUntil([&] { return answered.load(); }));
    EXPECT_EQ(handledOn.load(), QThread::currentThread());
}

TEST(MethodChannel, LetsTheHostCallTheApp)
{
    Link link;
    MethodChannel(link.app, "movara/app").setMethodCallHandler([](const MethodCall &call, const MethodResult &result) {
        result.success(EncodableValue(call.method + "!"));
    });
    auto answer = MethodChannel(link.host, "movara/app").invokeMethod("ping");
    ASSERT_TRUE(waitFor(answer));
    EXPECT_EQ(answer.result(), EncodableValue("ping!"));

    MethodChannel(link.app, "movara/app").setMethodCallHandler({});
    auto cleared = MethodChannel(link.host, "movara/app").invokeMethod("ping");
    ASSERT_TRUE(waitFor(cleared));
    EXPECT_NO_THROW(failureOf<MissingPluginException>(cleared));
}

TEST(EventChannel, StreamsEventsErrorsAndTheEndAcrossTheCAbi)
{
    Link link;
    std::unique_ptr<EventSink> sink;
    EncodableValue listenArguments;
    StreamHandler handler;
    handler.onListen = [&](const EncodableValue &arguments, std::unique_ptr<EventSink> events) {
        listenArguments = arguments;
        sink = std::move(events);
        return std::optional<StreamHandler::Error>();
    };
    EventChannel(link.host, "movara/events").setStreamHandler(handler);

    std::vector<EncodableValue> received;
    std::vector<std::string> errors;
    bool done = false;
    auto subscription = EventChannel(link.app, "movara/events")
                            .listen("args", {[&](const EncodableValue &v) { received.push_back(v); },
                                             [&](const PlatformException &e) { errors.push_back(e.code()); },
                                             [&] { done = true; }});
    ASSERT_TRUE(waitUntil([&] { return sink != nullptr; }));
    EXPECT_EQ(listenArguments, EncodableValue("args"));

    sink->success(int32_t(1));
    sink->error("sensor-lost", "gone");
    sink->success(int32_t(2));
    sink->endOfStream();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(received, (std::vector<EncodableValue>{int32_t(1), int32_t(2)}));
    EXPECT_EQ(errors, std::vector<std::string>{"sensor-lost"});
}

TEST(EventChannel, CancelStopsTheProducerAndARefusedListenIsAnError)
{
    Link link;
    bool cancelled = false;
    StreamHandler handler;
    handler.onListen = [](const EncodableValue &arguments, std::unique_ptr<EventSink>) -> std::optional<StreamHandler::Error> {
        if (arguments == EncodableValue("refuse"))
            return StreamHandler::Error{"refused", "not now", {}};
        return std::nullopt;
    };
    handler.onCancel = [&](const EncodableValue &) {
        cancelled = true;
        return std::optional<StreamHandler::Error>();
    };
    EventChannel(link.host, "movara/events").setStreamHandler(handler);

    auto subscription = EventChannel(link.app, "movara/events").listen({}, {});
    subscription->cancel();
    EXPECT_TRUE(waitUntil([&] { return cancelled; }));

    std::vector<std::string> errors;
    auto refused = EventChannel(link.app, "movara/events")
                       .listen("refuse", {nullptr, [&](const PlatformException &e) { errors.push_back(e.code()); }, nullptr});
    ASSERT_TRUE(waitUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"refused"});
}
