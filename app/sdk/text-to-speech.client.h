#pragma once

#include "sdk/document-database.h"
#include "sdk/service-channel.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <string>

namespace movara {

/// What the voice reports about an utterance.
struct SpeechEvent {
    enum class Kind { start, completion, cancel, error };
    Kind kind;
    /// The engine's text, for an error.
    std::string message;
};

/// The platform's text-to-speech voice as the App speaks to it.
class ITextToSpeech {
public:
    virtual ~ITextToSpeech() = default;
    /// True when the voice speaks the language ("de", "en_US").
    virtual QFuture<bool> setLanguage(const std::string &language) = 0;
    virtual QFuture<void> setVolume(double volume) = 0;
    /// Completes once the engine took the text; it replaces any utterance being spoken.
    virtual QFuture<void> speak(const std::string &text) = 0;
    virtual QFuture<void> stop() = 0;
    /// Every event of every utterance, while the registration lives.
    virtual std::unique_ptr<ListenerRegistration> onEvent(std::function<void(const SpeechEvent &)> handler) = 0;
};

/// The client of the host's text-to-speech service.
class TextToSpeechClient : public ITextToSpeech {
public:
    static constexpr const char *kChannel = "movara/text_to_speech";
    static constexpr const char *kEventsChannel = "movara/text_to_speech/events";

    explicit TextToSpeechClient(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel) {}

    QFuture<bool> setLanguage(const std::string &language) override;
    QFuture<void> setVolume(double volume) override;
    QFuture<void> speak(const std::string &text) override;
    QFuture<void> stop() override;
    std::unique_ptr<ListenerRegistration> onEvent(std::function<void(const SpeechEvent &)> handler) override;

private:
    ServiceChannel m_channel;
};

} // namespace movara
