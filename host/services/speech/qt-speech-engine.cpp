#include "host/services/speech/qt-speech-engine.h"

#include "host/services/speech/voice-choice.h"

#include <algorithm>

namespace movara::host {

QtSpeechEngine::QtSpeechEngine(const QString &engine)
    : m_installed(engine.isEmpty() ? QTextToSpeech::availableEngines() : QStringList{engine})
{
    // The first engine in English order speaks until a language is set.
    m_current = enginesFor(QLocale(QLocale::English), m_installed).value(0);
}

QtSpeechEngine::~QtSpeechEngine()
{
    for (auto &[name, speech] : m_engines)
        speech->disconnect();
}

QTextToSpeech *QtSpeechEngine::speechOf(const QString &engine)
{
    std::unique_ptr<QTextToSpeech> &slot = m_engines[engine];
    if (!slot) {
        slot = std::make_unique<QTextToSpeech>(engine);
        const QTextToSpeech *from = slot.get();
        QObject::connect(slot.get(), &QTextToSpeech::stateChanged, slot.get(),
                         [this, from](QTextToSpeech::State state) { onStateChanged(from, state); });
    }
    return slot.get();
}

QTextToSpeech *QtSpeechEngine::speech()
{
    return speechOf(m_current);
}

QLocale QtSpeechEngine::currentLocale() const
{
    const auto it = m_engines.find(m_current);
    return it != m_engines.end() ? it->second->locale() : QLocale();
}

QString QtSpeechEngine::currentVoiceName() const
{
    const auto it = m_engines.find(m_current);
    return it != m_engines.end() ? it->second->voice().name() : QString();
}

bool QtSpeechEngine::setLanguage(const QLocale &locale)
{
    const std::optional<VoiceChoice> choice = chooseVoice(
        locale, m_installed, [this](const QString &engine) { return speechOf(engine)->availableLocales(); });
    if (!choice)
        return false;
    if (choice->engine != m_current) {
        // What the old engine speaks ends here; the new one speaks the next utterance.
        endAsCancelled();
        const double volume = speech()->volume();
        m_current = choice->engine;
        speech()->setVolume(volume);
    }
    speech()->setLocale(choice->locale);
    return true;
}

void QtSpeechEngine::setVolume(double volume)
{
    speech()->setVolume(std::clamp(volume, 0.0, 1.0));
}

void QtSpeechEngine::say(const QString &text)
{
    // The utterance being spoken ends here, as cancelled; the engine's own report of its end may come
    // before or after this returns, so it is not waited for.
    endAsCancelled();
    m_speaking = true;
    m_awaitingStart = true;
    speech()->say(text);
}

void QtSpeechEngine::stop()
{
    endAsCancelled();
}

void QtSpeechEngine::endAsCancelled()
{
    if (!m_speaking)
        return;
    m_speaking = false;
    m_awaitingStart = false;
    speech()->stop();
    if (events().cancelled)
        events().cancelled();
}

void QtSpeechEngine::onStateChanged(const QTextToSpeech *from, QTextToSpeech::State state)
{
    // An engine left for another one may still report the end of what it was stopped in.
    const auto current = m_engines.find(m_current);
    if (current == m_engines.end() || current->second.get() != from)
        return;
    switch (state) {
    case QTextToSpeech::Speaking:
        if (!m_speaking || !m_awaitingStart)
            break;
        m_awaitingStart = false;
        if (events().started)
            events().started();
        break;
    case QTextToSpeech::Ready:
        // A Ready before the new utterance started belongs to the one stopped for it.
        if (!m_speaking || m_awaitingStart)
            break;
        m_speaking = false;
        if (events().completed)
            events().completed();
        break;
    case QTextToSpeech::Error:
        if (!m_speaking)
            break;
        m_speaking = false;
        m_awaitingStart = false;
        if (events().failed)
            events().failed(current->second->errorString().toStdString());
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

} // namespace movara::host
