#pragma once

#include "host/services/speech/speech-engine.h"

#include <QTextToSpeech>

#include <memory>

namespace movara::host {

/// The desktop's speech through Qt TextToSpeech: speech-dispatcher where it runs, else the offline flite
/// voices.
class QtSpeechEngine : public SpeechEngine {
public:
    /// The engine by name, or the preferred one of those installed when the name is empty.
    explicit QtSpeechEngine(const QString &engine = {});
    ~QtSpeechEngine() override;

    bool setLanguage(const QLocale &locale) override;
    void setVolume(double volume) override;
    void say(const QString &text) override;
    void stop() override;

    /// "speechd" when installed, else "flite", else whatever the platform offers first.
    static QString preferredEngine();

private:
    void onStateChanged(QTextToSpeech::State state);
    void endAsCancelled();

    std::unique_ptr<QTextToSpeech> m_speech;
    /// An utterance was handed over and has not ended yet: each one ends exactly once.
    bool m_speaking = false;
    /// The utterance was handed over and the engine has not started speaking it yet.
    bool m_awaitingStart = false;
};

} // namespace movara::host
