#include "components/shared/inputs/duration-text.h"

#include <QStringList>

#include <limits>

namespace movara::duration_text {

namespace {

// A part of a duration as the fields read it: anything that is not a whole number counts as 0.
int readPart(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

std::optional<int> positive(long long total)
{
    if (total < 1 || total > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(total);
}

} // namespace

Texts textsOf(std::optional<int> seconds)
{
    if (seconds && *seconds < 0)
        return {true, {}, {}, {}};
    if (!seconds || *seconds == 0)
        return {};
    const int minutes = *seconds / 60;
    const int rest = *seconds % 60;
    return {false, minutes ? QString::number(minutes) : QString(), rest ? QString::number(rest) : QString(),
            minutes ? QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'))
                    : QString::number(rest)};
}

std::optional<int> totalSeconds(const QString &minutes, const QString &seconds)
{
    return positive(static_cast<long long>(readPart(minutes)) * 60 + readPart(seconds));
}

std::optional<int> parseCompact(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 2)
        return positive(static_cast<long long>(readPart(parts[0])) * 60 + readPart(parts[1]));
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? positive(value) : std::nullopt;
}

bool acceptsUpTo(const QString &text, int maxValue)
{
    if (text.isEmpty())
        return true;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value <= maxValue;
}

} // namespace movara::duration_text
