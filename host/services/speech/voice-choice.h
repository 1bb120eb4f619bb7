#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace movara::host {

/// The engine and voice locale that speak a language.
struct VoiceChoice {
    QString engine;
    QLocale locale;

    friend bool operator==(const VoiceChoice &, const VoiceChoice &) = default;
};

/// The installed engines in the order they are asked for a language: English keeps the offline flite voice
/// that always ships with the App, every other language asks speech-dispatcher (espeak-ng's voices) first,
/// since flite speaks English only. Engines the order does not name follow in the platform's order.
QStringList enginesFor(const QLocale &wanted, const QStringList &installed);

/// The first engine in that order with a voice of the wanted locale, else of its language in another
/// country; nothing when no installed engine speaks the language. localesOf is asked only for the engines
/// it needs, so that a language found in the first engine starts no other.
std::optional<VoiceChoice> chooseVoice(const QLocale &wanted, const QStringList &installed,
                                       const std::function<QList<QLocale>(const QString &engine)> &localesOf);

} // namespace movara::host
