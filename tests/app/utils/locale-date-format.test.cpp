#include "utils/locale-date-format.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <unicode/smpdtfmt.h>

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
        {"EEEE", "en", "Tuesday"}, {"EEEE", "de", "Dienstag"}, {"EEEE", "fr", "mardi"}, {"E", "en", "Tue"},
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

// The weekday's full name is taken from the toolkit's locale data rather than ICU's: both must name every day
// of the week alike in each language the App speaks.
TEST(LocaleDateFormat, AWeekdaysFullNameIsTheOneICUGives)
{
    for (const char *name : {"en", "de", "fr", "en_GB", "de_AT"}) {
        const icu::Locale locale(name);
        UErrorCode status = U_ZERO_ERROR;
        icu::SimpleDateFormat icuFormat(icu::UnicodeString("EEEE"), locale, status);
        ASSERT_TRUE(U_SUCCESS(status)) << name;
        icuFormat.setTimeZone(*icu::TimeZone::getGMT());
        for (int day = 0; day < 7; ++day) {
            const QDateTime noon(QDate(2025, 3, 3).addDays(day), QTime(12, 0), Qt::UTC);
            icu::UnicodeString expected;
            icuFormat.format(static_cast<UDate>(noon.toMSecsSinceEpoch()), expected);
            std::string expectedText;
            expected.toUTF8String(expectedText);
            EXPECT_EQ(formatDateBySkeleton(noon, "EEEE", QLocale(QString::fromLatin1(name))).toStdString(), expectedText)
                << name << " " << noon.date().toString(Qt::ISODate).toStdString();
        }
    }
}
