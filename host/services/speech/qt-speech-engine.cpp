#include "host/services/speech/qt-speech-engine.h"

#include <algorithm>

namespace movara::host {

QtSpeechEngine::QtSpeechEngine(const QString &engine)
    : m_speech(std::make_unique<QTextToSpeech>(engine.isEmpty() ? preferredEngine() : engine))
{
    QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, m_speech.get(),
                     [this](QTextToSpeech::State state) { onStateChanged(state); });
}

QtSpeechEngine::~QtSpeechEngine()
{
    m_speech->disconnect();
}

QString QtSpeechEngine::preferredEngine()
{
    const QStringList engines = QTextToSpeech::availableEngines();
    for (const char *name : {"speechd", "flite"})
        if (engines.contains(QLatin1String(name)))
            return QLatin1String(name);
    return engines.value(0);
}

bool QtSpeechEngine::setLanguage(const QLocale &locale)
{
    const QList<QLocale> locales = m_speech->availableLocales();
    // A voice of the same language stands in for a missing country variant.
    auto match = std::find(locales.begin(), locales.end(), locale);
    if (match == locales.end())
        match = std::find_if(locales.begin(), locales.end(),
                             [&locale](const QLocale &available) { return available.language() == locale.language(); });
    if (match == locales.end())
        return false;
    m_speech->setLocale(*match);
    return true;
}

void QtSpeechEngine::setVolume(double volume)
{
    m_speech->setVolume(std::clamp(volume, 0.0, 1.0));
}

void QtSpeechEngine::say(const QString &text)
{
    // The utterance being spoken ends here, as cancelled; the engine's own report of its end may come
    // before or after this returns, so it is not waited for.
    endAsCancelled();
    m_speaking = true;
    m_awaitingStart = true;
    m_speech->say(text);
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
    m_speech->stop();
    if (events().cancelled)
        events().cancelled();
}

void QtSpeechEngine::onStateChanged(QTextToSpeech::State state)
{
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
            events().failed(m_speech->errorString().toStdString());
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

} // namespace movara::host
