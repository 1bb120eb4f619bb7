#pragma once

#include "host/services/speech/speech-engine.h"

#include <QTextToSpeech>

#include <map>
#include <memory>

namespace movara::host {

/// The desktop's speech through Qt TextToSpeech. Without a fixed engine the language picks it: English
/// speaks with the offline flite voice, German and French through speech-dispatcher's espeak-ng voices.
class QtSpeechEngine : public SpeechEngine {
public:
    /// Only the named engine, or the engine of each language (see voice-choice.h) when the name is empty.
    explicit QtSpeechEngine(const QString &engine = {});
    ~QtSpeechEngine() override;

    bool setLanguage(const QLocale &locale) override;
    void setVolume(double volume) override;
    void say(const QString &text) override;
    void stop() override;

    /// The engine that speaks now ("flite", "speechd"), and the locale of its voice.
    QString currentEngine() const { return m_current; }
    QLocale currentLocale() const;
    QString currentVoiceName() const;

private:
    QTextToSpeech *speechOf(const QString &engine);
    QTextToSpeech *speech();
    void onStateChanged(const QTextToSpeech *from, QTextToSpeech::State state);
    void endAsCancelled();

    /// The engines the installation offers; one when the engine is fixed.
    QStringList m_installed;
    /// Each engine made so far, by name; made when a language first asks it for its voices.
    std::map<QString, std::unique_ptr<QTextToSpeech>> m_engines;
    QString m_current;
    /// An utterance was handed over and has not ended yet: each one ends exactly once.
    bool m_speaking = false;
    /// The utterance was handed over and the engine has not started speaking it yet.
    bool m_awaitingStart = false;
};

} // namespace movara::host
