#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <string>

namespace movara::host {

/// What a speech engine reports about the utterance it speaks.
struct SpeechEvents {
    std::function<void()> started;
    std::function<void()> completed;
    /// The utterance stopped before its end, by stop() or by a new one.
    std::function<void()> cancelled;
    std::function<void(const std::string &message)> failed;
};

/// A voice that speaks one utterance at a time; a new utterance replaces the one being spoken.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    /// False when the engine has no voice for the language.
    virtual bool setLanguage(const QLocale &locale) = 0;
    /// From 0 (silent) to 1.
    virtual void setVolume(double volume) = 0;
    virtual void say(const QString &text) = 0;
    virtual void stop() = 0;

    void setEvents(SpeechEvents events) { m_events = std::move(events); }

protected:
    const SpeechEvents &events() const { return m_events; }

private:
    SpeechEvents m_events;
};

} // namespace movara::host
