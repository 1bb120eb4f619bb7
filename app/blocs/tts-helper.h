#pragma once

#include "sdk/text-to-speech.client.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace movara {

/// The one voice of the workout cues. It takes the app's language once, when it is made, and keeps it for the
/// run: a switch of the app language reaches the voice at the next start. A cue asked for while that language is
/// still being set is skipped, as one asked for after a failed set-up is.
class TtsHelper : public QObject {
    Q_OBJECT
public:

    struct Services {
        ITextToSpeech *engine = nullptr;
        /// The app's locale in text form: the language code, then "_" and the country code when it has one.
        std::function<std::string()> currentLocale;
    };

    /// Starts setting the language at once, without waiting for it.
    explicit TtsHelper(Services services, QObject *parent = nullptr);
    ~TtsHelper() override;

    /// Speaks the text in place of whatever is being spoken; completes when this utterance ends (spoken,
    /// cut short or failed). Never fails.
    QFuture<void> speakReplace(const std::string &text);
    /// The speech volume, from 0 to 1.
    void setVolume(double volume);
    bool isInitialized() const { return m_initialized; }
    bool isInitializing() const { return m_initializing; }

private:
    void initialize();
    void setLanguage(const std::string &locale);
    void onLanguageSet(const std::string &locale, bool spoken);
    /// Where no voice speaks the app's language the cues are spoken by the English voice.
    void fallBackToEnglish(const std::string &locale);
    void finishInitializing();
    void speakNow(const std::string &text, std::shared_ptr<QPromise<void>> done);
    void onEvent(const SpeechEvent &event);
    void endOldestUtterance();

    Services m_services;
    bool m_initialized = false;
    bool m_initializing = false;
    /// The utterances handed to the engine and not ended yet, oldest first; each ends with one event.
    std::deque<std::shared_ptr<QPromise<void>>> m_speaking;
    std::unique_ptr<ListenerRegistration> m_events;
};

} // namespace movara
