#include "embedding/event-channel.h"

#include "embedding/in-order-decoding.h"
#include "embedding/json-message-codec.h"
#include "embedding/standard-message-codec.h"

#include <QFutureWatcher>

namespace movara::embedding {

void EventSink::success(const EncodableValue &event) const
{
    m_messenger.send(m_channel, StandardMethodCodec::encodeSuccessEnvelope(event));
}

void EventSink::error(const std::string &code, const std::optional<std::string> &message,
                      const EncodableValue &details) const
{
    m_messenger.send(m_channel, StandardMethodCodec::encodeErrorEnvelope(code, message, details));
}

void EventSink::sendEnvelope(std::vector<uint8_t> envelope) const
{
    m_messenger.send(m_channel, std::move(envelope));
}

void EventSink::endOfStream() const
{
    m_messenger.send(m_channel, {});
}

EventSubscription::~EventSubscription()
{
    cancel();
}

void EventSubscription::cancel()
{
    if (!m_active)
        return;
    m_active = false;
    *m_live = false;
    m_messenger.setMessageHandler(m_channel, {});
    MethodChannel(m_messenger, m_channel).invokeMethod("cancel");
}

std::unique_ptr<EventSubscription> EventChannel::listen(const EncodableValue &arguments, Listener listener) const
{
    auto shared = std::make_shared<Listener>(std::move(listener));
    // Cleared by the subscription's cancel: an event still being decoded then reaches nobody.
    auto live = std::make_shared<bool>(true);
    m_messenger.setMessageHandler(m_name, [shared, live, this_messenger = &m_messenger, name = m_name](
                                              const uint8_t *data, size_t size, const ReplySender &reply) {
        reply.send(nullptr, 0);
        const bool asJson = bool(shared->onJsonEvent);
        const auto read = shared->readEvent;
        inOrderDecoding::decode(data, size, [shared, live, this_messenger, name, asJson, read](
                                                const uint8_t *bytes, size_t length) -> inOrderDecoding::Handover {
            if (length == 0) {
                return [shared, live, this_messenger, name] {
                    if (!*live)
                        return;
                    this_messenger->setMessageHandler(name, {});
                    if (shared->onDone)
                        shared->onDone();
                };
            }
            const auto failed = [shared, live](PlatformException error) -> inOrderDecoding::Handover {
                return [shared, live, error = std::move(error)] {
                    if (*live && shared->onError)
                        shared->onError(error);
                };
            };
            try {
                if (read) {
                    return [live, handover = read(bytes, length)] {
                        if (*live)
                            handover();
                    };
                }
                if (asJson) {
                    auto event = std::make_shared<const nlohmann::ordered_json>(jsonCodec::decodeEnvelope(bytes, length));
                    return [shared, live, event] {
                        if (*live)
                            shared->onJsonEvent(*event);
                    };
                }
                auto event = std::make_shared<const EncodableValue>(StandardMethodCodec::decodeEnvelope(bytes, length));
                return [shared, live, event] {
                    if (*live && shared->onEvent)
                        shared->onEvent(*event);
                };
            } catch (const PlatformException &e) {
                return failed(e);
            } catch (const MessageCodecError &e) {
                return failed(PlatformException("malformed-event", e.what()));
            } catch (const std::exception &e) {
                return failed(PlatformException("malformed-event", e.what()));
            }
        });
    });

    QFuture<EncodableValue> started = MethodChannel(m_messenger, m_name).invokeMethod("listen", arguments);
    auto *watcher = new QFutureWatcher<EncodableValue>();
    QObject::connect(watcher, &QFutureWatcher<EncodableValue>::finished, watcher, [watcher, shared]() {
        watcher->deleteLater();
        try {
            watcher->future().waitForFinished();
        } catch (const PlatformException &e) {
            if (shared->onError)
                shared->onError(e);
        } catch (const std::exception &e) {
            if (shared->onError)
                shared->onError(PlatformException("listen-failed", e.what()));
        }
    });
    watcher->setFuture(started);
    return std::unique_ptr<EventSubscription>(new EventSubscription(m_messenger, m_name, std::move(live)));
}

void EventChannel::setStreamHandler(std::optional<StreamHandler> handler) const
{
    if (!handler) {
        MethodChannel(m_messenger, m_name).setMethodCallHandler({});
        return;
    }
    MethodChannel(m_messenger, m_name)
        .setMethodCallHandler([handler = *handler, &messenger = m_messenger, name = m_name](const MethodCall &call,
                                                                                        const MethodResult &result) {
            std::optional<StreamHandler::Error> error;
            if (call.method == "listen") {
                if (handler.onListen)
                    error = handler.onListen(call.arguments, std::make_unique<EventSink>(messenger, name));
            } else if (call.method == "cancel") {
                if (handler.onCancel)
                    error = handler.onCancel(call.arguments);
            } else {
                result.notImplemented();
                return;
            }
            if (error)
                result.error(error->code, error->message, error->details);
            else
                result.success();
        });
}

} // namespace movara::embedding
