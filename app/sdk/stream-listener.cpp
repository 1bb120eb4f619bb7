#include "sdk/stream-listener.h"

#include "embedding/event-channel.h"

namespace movara {

namespace {

class StreamListener : public ListenerRegistration {
public:
    explicit StreamListener(std::unique_ptr<embedding::EventSubscription> subscription)
        : m_subscription(std::move(subscription))
    {
    }
    void cancel() override { m_subscription->cancel(); }

private:
    std::unique_ptr<embedding::EventSubscription> m_subscription;
};

} // namespace

std::unique_ptr<ListenerRegistration> listenToStream(embedding::BinaryMessenger &messenger, const std::string &channel,
                                                     std::function<void(const Json &)> onEvent, ErrorListener onError)
{
    embedding::EventChannel::Listener listener;
    listener.onJsonEvent = onEvent;
    listener.onError = [onError](const embedding::PlatformException &e) {
        if (onError)
            onError(e);
    };
    return std::make_unique<StreamListener>(embedding::EventChannel(messenger, channel).listen({}, std::move(listener)));
}

} // namespace movara
