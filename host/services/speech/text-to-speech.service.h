#pragma once

#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/speech/speech-engine.h"

#include <functional>
#include <memory>

namespace movara::host {

/// The desktop's text to speech: one voice that speaks one utterance at a time.
///
/// Method channel "movara/text_to_speech": "setLanguage" {language: "de" or "en_US"} -> true when a voice
/// speaks it; "setVolume" {volume: 0..1}; "speak" {text} -> true once the engine took the text; "stop".
/// Event channel "movara/text_to_speech/events": {event: "start" | "completion" | "cancel" | "error",
/// message (for "error")} for each utterance.
class TextToSpeechService : public std::enable_shared_from_this<TextToSpeechService> {
public:
    static constexpr const char *kChannel = "movara/text_to_speech";
    static constexpr const char *kEventsChannel = "movara/text_to_speech/events";

    /// The engine is made on the first call that needs it, so that a program that speaks nothing starts
    /// no voice.
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

    static std::shared_ptr<TextToSpeechService> create(embedding::BinaryMessenger &messenger, EngineFactory makeEngine);
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    explicit TextToSpeechService(EngineFactory makeEngine);
    void setLanguage(const ServiceArgs &args, const ServiceReply &reply);
    void setVolume(const ServiceArgs &args, const ServiceReply &reply);
    void speak(const ServiceArgs &args, const ServiceReply &reply);
    void stop(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<TextToSpeechService> kMethods;

    SpeechEngine &engine();
    void send(const backend::Json &event) const;

    EngineFactory m_makeEngine;
    std::unique_ptr<SpeechEngine> m_engine;
    OwnServiceWorker m_worker;
    std::shared_ptr<embedding::EventSink> m_sink;
};

} // namespace movara::host
