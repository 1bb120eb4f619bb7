#include "host/services/speech/text-to-speech.service.h"

#include "backend/backend-error.h"
#include "embedding/encodable-json.h"
#include "host/services/service-kit/event-sink-slot.h"
#include "host/services/service-kit/shared-plugin.h"
#include "host/services/speech/qt-speech-engine.h"

#include <QLocale>

#include <algorithm>

namespace movara::host {

using backend::Json;

const MethodTable<TextToSpeechService> TextToSpeechService::kMethods = {
    {"setLanguage", &TextToSpeechService::setLanguage},
    {"setVolume", &TextToSpeechService::setVolume},
    {"speak", &TextToSpeechService::speak},
    {"stop", &TextToSpeechService::stop},
};

std::shared_ptr<TextToSpeechService> TextToSpeechService::create(embedding::BinaryMessenger &messenger, EngineFactory makeEngine)
{
    std::shared_ptr<TextToSpeechService> service(new TextToSpeechService(std::move(makeEngine)));
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    holdEventSink(messenger, kEventsChannel, service, &TextToSpeechService::m_sink);
    return service;
}

void TextToSpeechService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(
        create(registrar.messenger(), [] { return std::make_unique<QtSpeechEngine>(); })));
}

TextToSpeechService::TextToSpeechService(EngineFactory makeEngine) : m_makeEngine(std::move(makeEngine)) {}

SpeechEngine &TextToSpeechService::engine()
{
    if (!m_engine) {
        m_engine = m_makeEngine();
        std::weak_ptr<TextToSpeechService> weak = weak_from_this();
        const auto sendEvent = [weak](const char *name) {
            return [weak, name] {
                if (auto self = weak.lock())
                    self->send(Json{{"event", name}});
            };
        };
        m_engine->setEvents(SpeechEvents{
            .started = sendEvent("start"),
            .completed = sendEvent("completion"),
            .cancelled = sendEvent("cancel"),
            .failed =
                [weak](const std::string &message) {
                    if (auto self = weak.lock())
                        self->send(Json{{"event", "error"}, {"message", message}});
                },
        });
    }
    return *m_engine;
}

void TextToSpeechService::send(const Json &event) const
{
    if (m_sink)
        m_sink->success(embedding::jsonToEncodable(event));
}

void TextToSpeechService::setLanguage(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string language = args.text("language");
    reply.success(engine().setLanguage(QLocale(QString::fromStdString(language))));
}

void TextToSpeechService::setVolume(const ServiceArgs &args, const ServiceReply &reply)
{
    const Json volume = args.value("volume");
    if (!volume.is_number())
        throw backend::BackendError(backend::errorCodes::invalidArgument, "volume must be a number");
    engine().setVolume(std::clamp(volume.get<double>(), 0.0, 1.0));
    reply.success();
}

void TextToSpeechService::speak(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string text = args.text("text");
    engine().say(QString::fromStdString(text));
    reply.success(true);
}

void TextToSpeechService::stop(const ServiceArgs &, const ServiceReply &reply)
{
    if (m_engine)
        m_engine->stop();
    reply.success();
}

} // namespace movara::host
