#include "components/shared/lists/time-ago.h"

#include "i18n/translations.generated.h"
#include "utils/utils.h"

#include <QDateTime>

namespace movara {

QString formatTimeAgo(int64_t nowMs, int64_t thenMs)
{
    auto *texts = Texts::instance().coaching()->activities();
    const int64_t elapsed = nowMs - thenMs;
    const int64_t minutes = elapsed / 60'000;
    const int64_t hours = elapsed / 3'600'000;
    const int64_t days = elapsed / 86'400'000;
    if (minutes < 1)
        return texts->justNow();
    if (minutes < 60)
        return texts->minutesAgo(QString::number(minutes));
    if (hours < 24)
        return texts->hoursAgo(QString::number(hours));
    if (days < 7)
        return texts->daysAgo(QString::number(days));
    return dateToDateString(QDateTime::fromMSecsSinceEpoch(thenMs));
}

} // namespace movara
