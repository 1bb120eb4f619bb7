#include "utils/locale-date-format.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace movara;

TEST(LocaleDateFormat, SkeletonsTakeEachLocalesPattern)
{
    // A Tuesday, late in a zone far from this machine's: the date stays the one the zone shows.
    const QDateTime date(QDate(2024, 12, 31), QTime(23, 5), QTimeZone("Pacific/Auckland"));
    const struct {
        const char *skeleton;
        const char *locale;
        const char *text;
    } rows[] = {
        {"yMMMd", "en", "Dec 31, 2024"}, {"yMMMd", "de", "31. Dez. 2024"}, {"yMMMd", "fr", "31 déc. 2024"},
        {"MMMd", "en", "Dec 31"}, {"MMMd", "de", "31. Dez."},
        {"EEEE", "en", "Tuesday"}, {"EEEE", "de", "Dienstag"}, {"E", "en", "Tue"},
        {"Hm", "de", "23:05"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.skeleton) + " " + row.locale);
        EXPECT_EQ(formatDateBySkeleton(date, row.skeleton, QLocale(row.locale)).toStdString(), row.text);
    }
    // Each locale's formatter is kept: the next date is its own, in its own locale.
    const QDateTime next(QDate(2025, 1, 1), QTime(8, 0), QTimeZone("Pacific/Auckland"));
    EXPECT_EQ(formatDateBySkeleton(next, "yMMMd", QLocale("en")).toStdString(), "Jan 1, 2025");
    EXPECT_EQ(formatDateBySkeleton(next, "yMMMd", QLocale("de")).toStdString(), "1. Jan. 2025");
}
