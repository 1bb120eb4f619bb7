#include "host/services/speech/voice-choice.h"

#include <algorithm>

namespace movara::host {

QStringList enginesFor(const QLocale &wanted, const QStringList &installed)
{
    const QStringList preferred = wanted.language() == QLocale::English ? QStringList{"flite", "speechd"}
                                                                         : QStringList{"speechd", "flite"};
    QStringList ordered;
    for (const QString &engine : preferred)
        if (installed.contains(engine))
            ordered.append(engine);
    for (const QString &engine : installed)
        if (!ordered.contains(engine))
            ordered.append(engine);
    return ordered;
}

std::optional<VoiceChoice> chooseVoice(const QLocale &wanted, const QStringList &installed,
                                       const std::function<QList<QLocale>(const QString &engine)> &localesOf)
{
    for (const QString &engine : enginesFor(wanted, installed)) {
        const QList<QLocale> locales = localesOf(engine);
        if (locales.contains(wanted))
            return VoiceChoice{engine, wanted};
        // A voice of the same language stands in for a missing country variant.
        const auto sameLanguage = std::find_if(locales.begin(), locales.end(), [&wanted](const QLocale &available) {
            return available.language() == wanted.language();
        });
        if (sameLanguage != locales.end())
            return VoiceChoice{engine, *sameLanguage};
    }
    return std::nullopt;
}

} // namespace movara::host
