#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace movara {

/// Formats a date by a skeleton ("yMMMd", "MMMd", "EEEE", "E", "jm") in the locale's own pattern for it,
/// as 31. Dez. 2024 in German and Dec 31, 2024 in English. The date is shown in the time zone it carries.
QString formatDateBySkeleton(const QDateTime &date, const QString &skeleton, const QLocale &locale);

} // namespace movara
