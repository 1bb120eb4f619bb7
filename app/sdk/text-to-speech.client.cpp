#include "sdk/text-to-speech.client.h"

#include "sdk/stream-listener.h"

namespace movara {

QFuture<bool> TextToSpeechClient::setLanguage(const std::string &language)
{
    return m_channel.call("setLanguage", Json{{"language", language}}).then([](const Json &reply) {
        return reply.is_boolean() && reply.get<bool>();
    });
}

QFuture<void> TextToSpeechClient::setVolume(double volume)
{
    return m_channel.send("setVolume", Json{{"volume", volume}});
}

QFuture<void> TextToSpeechClient::speak(const std::string &text)
{
    return m_channel.send("speak", Json{{"text", text}});
}

QFuture<void> TextToSpeechClient::stop()
{
    return m_channel.send("stop");
}

std::unique_ptr<ListenerRegistration> TextToSpeechClient::onEvent(std::function<void(const SpeechEvent &)> handler)
{
    return listenToStream(
        m_channel.messenger(), kEventsChannel,
        [handler](const Json &event) {
            const std::string name = json::optString(event, "event").value_or("");
            SpeechEvent::Kind kind = SpeechEvent::Kind::error;
            if (name == "start")
                kind = SpeechEvent::Kind::start;
            else if (name == "completion")
                kind = SpeechEvent::Kind::completion;
            else if (name == "cancel")
                kind = SpeechEvent::Kind::cancel;
            handler(SpeechEvent{kind, json::optString(event, "message").value_or(name)});
        },
        [handler](const std::exception &error) { handler(SpeechEvent{SpeechEvent::Kind::error, error.what()}); });
}

} // namespace movara
