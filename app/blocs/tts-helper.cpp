#include "blocs/tts-helper.h"

#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

void ttsFinish(const std::shared_ptr<QPromise<void>> &promise)
{
    if (!promise->future().isFinished())
        promise->finish();
}

} // namespace

TtsHelper::TtsHelper(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    m_events = m_services.engine->onEvent([this](const SpeechEvent &event) { onEvent(event); });
    initialize();
}

TtsHelper::~TtsHelper()
{
    if (m_events)
        m_events->cancel();
    for (const auto &promise : m_speaking)
        ttsFinish(promise);
}

void TtsHelper::initialize()
{
    if (m_initializing || m_initialized)
        return;
    m_initializing = true;
    setLanguage(m_services.currentLocale ? m_services.currentLocale() : std::string("en"));
}

void TtsHelper::setLanguage(const std::string &locale)
{
    log().info("Setting language to " + locale);
    whenDone(
        this, futureOf([this, &locale] { return m_services.engine->setLanguage(locale); }),
        [this, locale](bool spoken) { onLanguageSet(locale, spoken); },
        [this](const std::exception &error) {
            log().severe(std::string("TTS initialization error: ") + error.what());
            m_initializing = false;
        });
}

void TtsHelper::onLanguageSet(const std::string &locale, bool spoken)
{
    if (!spoken && locale.rfind("en", 0) != 0) {
        fallBackToEnglish(locale);
        return;
    }
    if (!spoken)
        log().warning("TTS has no voice for " + locale + "; the default voice speaks");
    finishInitializing();
}

void TtsHelper::fallBackToEnglish(const std::string &locale)
{
    const std::string language = locale.substr(0, locale.find('_'));
    log().warning("TTS has no voice for " + language + "; the cues are spoken by the English voice");
    whenDone(
        this, futureOf([this] { return m_services.engine->setLanguage("en"); }),
        [this](bool spoken) {
            if (!spoken)
                log().warning("TTS has no voice for en; the default voice speaks");
            finishInitializing();
        },
        [this](const std::exception &error) {
            log().severe(std::string("TTS initialization error: ") + error.what());
            finishInitializing();
        });
}

void TtsHelper::finishInitializing()
{
    m_initialized = true;
    m_initializing = false;
}

QFuture<void> TtsHelper::speakReplace(const std::string &text)
{
    auto done = startedPromise<void>();
    if (m_initializing) {
        log().warning("TTS is still initializing, skipping speak");
        ttsFinish(done);
        return done->future();
    }
    if (!m_initialized) {
        log().warning("TTS not initialized, skipping speak");
        ttsFinish(done);
        return done->future();
    }
    speakNow(text, done);
    return done->future();
}

void TtsHelper::speakNow(const std::string &text, std::shared_ptr<QPromise<void>> done)
{
    QFuture<void> accepted = futureOf([this, &text] { return m_services.engine->speak(text); });
    m_speaking.push_back(done);
    whenDone(
        this, accepted, [] {},
        [this, done](const std::exception &error) {
            log().severe(std::string("TTS speakReplace error: ") + error.what());
            // The engine never took it, so no event will end it.
            std::erase(m_speaking, done);
            ttsFinish(done);
        });
}

void TtsHelper::setVolume(double volume)
{
    leaveRunning(this, m_services.engine->setVolume(volume), "Setting the speech volume");
}

void TtsHelper::onEvent(const SpeechEvent &event)
{
    switch (event.kind) {
    case SpeechEvent::Kind::start:
        break;
    case SpeechEvent::Kind::error:
        log().warning("TTS Error: " + event.message);
        endOldestUtterance();
        break;
    case SpeechEvent::Kind::completion:
    case SpeechEvent::Kind::cancel:
        endOldestUtterance();
        break;
    }
}

void TtsHelper::endOldestUtterance()
{
    if (m_speaking.empty())
        return;
    auto oldest = m_speaking.front();
    m_speaking.pop_front();
    ttsFinish(oldest);
}

} // namespace movara
