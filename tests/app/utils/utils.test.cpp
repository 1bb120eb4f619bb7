#include "utils/utils.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace movara;

namespace {

TEST(Formatting, NumbersWithoutNeedlessDecimals)
{
    const struct {
        double value;
        const char *text;
    } rows[] = {
        {80.0, "80"}, {3.0, "3"}, {0.0, "0"}, {82.5, "82.50"}, {2.5, "2.50"}, {176.3695, "176.37"},
        {-1.25, "-1.25"}, {-42.0, "-42"}, {-0.0, "-0"}, {999999999999999.0, "999999999999999"},
        {1e15, "1000000000000000"}, {1e20, "100000000000000000000"}, {-1e20, "-100000000000000000000"},
        {std::nan(""), "NaN"}, {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(doubleToStringWithoutUnnecessaryDecimal(row.value), row.text);
    }
}

TEST(Formatting, UnitsFollowTheUserPreferences)
{
    const struct {
        bool lbs;
        bool yards;
        const char *weight;
        const char *distance;
        const char *distanceFull;
    } rows[] = {{false, false, "kg", "m", "Meters"}, {true, true, "lbs", "yd", "Yards"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.weight);
        test::FakeModelServices services;
        services.lbs = row.lbs;
        services.yards = row.yards;
        EXPECT_EQ(weightMetric(), row.weight);
        EXPECT_EQ(distanceMetric(), row.distance);
        EXPECT_EQ(distanceMetricFull(), row.distanceFull);
    }
}

TEST(Formatting, StoredWeightsAndDistancesConvertToTheDisplayUnit)
{
    using Unit = std::optional<std::string>;
    const struct {
        bool imperial;
        Unit unit;
        double value;
        double weight;
        double distance;
    } rows[] = {
        {true, "kg", 100, 220.462, 100},          // pounds shown
        {false, "lbs", 220.462, 100, 220.462},    // kilograms shown
        {true, "m", 100, 100, 109.361},            // yards shown
        {false, "yd", 109.361, 109.361, 100},      // metres shown
        {true, "lbs", 50, 50, 50},                 // already in the display unit
        {true, std::nullopt, 50, 50, 50},          // no unit: taken as shown
        {true, "stone", 12, 12, 12},               // unknown units are left alone
        {false, "KG", 12, 12, 12},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.unit.value_or("none") + (row.imperial ? " imperial" : " metric"));
        test::FakeModelServices services;
        services.lbs = row.imperial;
        services.yards = row.imperial;
        EXPECT_NEAR(convertWeightForDisplay(row.unit, row.value), row.weight, 1e-9);
        EXPECT_NEAR(convertDistanceForDisplay(row.unit, row.value), row.distance, 1e-9);
    }
}

TEST(Formatting, WeightForDisplayDropsNeedlessDecimals)
{
    test::FakeModelServices services;
    services.lbs = true;
    EXPECT_EQ(weightForDisplay("kg", 100), "220.46");
    services.lbs = false;
    EXPECT_EQ(weightForDisplay("lbs", 220.462), "100");
    EXPECT_EQ(weightForDisplay(std::nullopt, 82.5), "82.50");
}

TEST(Formatting, SetSummaryOfRepsAndWeight)
{
    test::FakeModelServices services;
    EXPECT_EQ(setSummaryText(8, "Reps", true, "kg", 20), "8 Reps + 20 kg");
    EXPECT_EQ(setSummaryText(std::nullopt, "Reps", true, std::nullopt, std::nullopt), "- Reps + 0 kg");
    EXPECT_EQ(setSummaryText(30, "Sec.", false, "kg", 20), "30 Sec. ");
    services.lbs = true;
    EXPECT_EQ(setSummaryText(5.5, "Reps", true, "kg", 100), "5.50 Reps + 220.46 lbs");
}

TEST(Formatting, LanguageNamesOfTheAppsLanguagesOnly)
{
    test::FakeModelServices services;
    services.texts = {{"app.languages.english", "Englisch"}, {"app.languages.german", "Deutsch"},
                      {"app.settingsPage.french", "Französisch"}};
    EXPECT_EQ(getLanguageName("EN"), "Englisch");
    EXPECT_EQ(getLanguageName("de"), "Deutsch");
    EXPECT_EQ(getLanguageName("fr"), "Französisch");
    EXPECT_EQ(getLanguageName("FR"), "Französisch");
    EXPECT_EQ(getLanguageName("es"), "Unknown");
    EXPECT_EQ(getLanguageName(""), "Unknown");
}

TEST(Formatting, DurationsInWholeSeconds)
{
    const struct {
        std::string (*format)(int64_t);
        int64_t seconds;
        const char *text;
    } rows[] = {
        {secondsToMMSS, 0, "00:00"}, {secondsToMMSS, 45, "00:45"}, {secondsToMMSS, 605, "10:05"},
        {secondsToMMSS, 6000, "100:00"},
        {secondsToHHMMSS, 0, "00:00"}, {secondsToHHMMSS, 45, "00:45"}, {secondsToHHMMSS, 3725, "01:02:05"},
        {secondsToHHMMSS, 36000, "10:00:00"},
        {secondsToHHMM, 59, "00min"}, {secondsToHHMM, 300, "05min"}, {secondsToHHMM, 3599, "59min"},
        {secondsToHHMM, 3900, "01h 05min"}, {secondsToHHMM, 36059, "10h 00min"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.format(row.seconds), row.text);
    }
}

TEST(Formatting, DatesInFixedPatternsOfTheirOwnZone)
{
    // Late evening in a zone far from this machine's: shown as it stands, not converted.
    const QDateTime auckland(QDate(2024, 12, 31), QTime(23, 5, 9), QTimeZone("Pacific/Auckland"));
    EXPECT_EQ(dateToDateAndTime(auckland), "31.12.2024 23:05");
    EXPECT_EQ(dateToDateString(auckland), "31.12.2024");
    EXPECT_EQ(dateToTime(auckland), "23:05:09");
    EXPECT_EQ(dateToTime(auckland, false), "23:05");
    EXPECT_EQ(dateToDateString(QDateTime(QDate(2025, 3, 5), QTime(0, 0), Qt::UTC)), "05.03.2025");
}

// The patterns are written without reading them: each must read as the C locale writes the same pattern,
// at the edges of their fields, in years of fewer digits than four, and where the locale's own path is kept
// (years past four digits, invalid dates).
TEST(Formatting, FixedPatternsReadAsTheLocaleWritesThem)
{
    const QDateTime dates[] = {
        QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0), Qt::UTC),
        QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC),
        QDateTime(QDate(2025, 7, 9), QTime(7, 8, 5), QTimeZone("America/New_York")),
        QDateTime(QDate(987, 2, 3), QTime(4, 5, 6), Qt::UTC),
        QDateTime(QDate(12345, 6, 7), QTime(8, 9, 10), Qt::UTC),
        QDateTime::fromMSecsSinceEpoch(1'714'550'400'123),
        QDateTime(),
    };
    const QLocale c = QLocale::c();
    for (const QDateTime &date : dates) {
        SCOPED_TRACE(c.toString(date, u"yyyy-MM-dd HH:mm:ss t").toStdString());
        EXPECT_EQ(dateToDateAndTime(date), c.toString(date, u"dd.MM.yyyy HH:mm"));
        EXPECT_EQ(dateToDateString(date), c.toString(date, u"dd.MM.yyyy"));
        EXPECT_EQ(dateToTime(date), c.toString(date, u"HH:mm:ss"));
        EXPECT_EQ(dateToTime(date, false), c.toString(date, u"HH:mm"));
    }
}

TEST(Formatting, TimeOfDayStoredFormRoundTrips)
{
    EXPECT_EQ(timeOfDayToString(QTime(7, 5)), "7:5");
    EXPECT_EQ(timeOfDayToString(QTime(18, 0)), "18:0");
    EXPECT_EQ(stringToTimeOfDay("18:0"), QTime(18, 0));
    EXPECT_EQ(stringToTimeOfDay("07:05"), QTime(7, 5));
    EXPECT_EQ(stringToTimeOfDay("7:5"), QTime(7, 5));
    EXPECT_THROW(stringToTimeOfDay("7.5"), std::out_of_range);
    EXPECT_THROW(stringToTimeOfDay("7:x"), std::invalid_argument);
    EXPECT_THROW(stringToTimeOfDay("25:00"), std::out_of_range);
}

TEST(Formatting, CalendarDaysKeepTheWallClock)
{
    const QTimeZone berlin("Europe/Berlin");
    const struct {
        QDateTime from;
        int days;
        QDateTime to;
    } rows[] = {
        {QDateTime(QDate(2024, 1, 31), QTime(10, 0), berlin), 1, QDateTime(QDate(2024, 2, 1), QTime(10, 0), berlin)},
        {QDateTime(QDate(2024, 12, 31), QTime(7, 30), Qt::UTC), 1, QDateTime(QDate(2025, 1, 1), QTime(7, 30), Qt::UTC)},
        {QDateTime(QDate(2024, 3, 1), QTime(8, 0), berlin), -1, QDateTime(QDate(2024, 2, 29), QTime(8, 0), berlin)},
        // The spring change: the day has 23 hours, the hour stays 10:00.
        {QDateTime(QDate(2024, 3, 30), QTime(10, 0), berlin), 1, QDateTime(QDate(2024, 3, 31), QTime(10, 0), berlin)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.from.toString(Qt::ISODate).toStdString());
        const QDateTime moved = addCalendarDays(row.from, row.days);
        EXPECT_EQ(moved.date(), row.to.date());
        EXPECT_EQ(moved.time(), row.to.time());
        EXPECT_EQ(moved.timeZone(), row.from.timeZone());
        EXPECT_EQ(moved, row.to);
    }
    const QDateTime beforeChange(QDate(2024, 3, 30), QTime(10, 0), berlin);
    EXPECT_EQ(beforeChange.secsTo(addCalendarDays(beforeChange, 1)), 23 * 3600);
}

TEST(Formatting, SameDayIsReadInEachDatesOwnZone)
{
    const QDateTime utcLate(QDate(2024, 1, 1), QTime(23, 30), Qt::UTC);
    const QDateTime sameInstantBerlin = utcLate.toTimeZone(QTimeZone("Europe/Berlin")); // 2 January
    EXPECT_FALSE(isSameDay(utcLate, sameInstantBerlin));
    EXPECT_TRUE(isSameDay(utcLate, QDateTime(QDate(2024, 1, 1), QTime(0, 5), QTimeZone("Asia/Tokyo"))));
}

TEST(Formatting, RemoveMarkdownLeavesAPlainPreview)
{
    const struct {
        const char *note;
        const char *preview;
    } rows[] = {
        {"# Heading\n- first\n- second", "first.\nsecond."},
        {"Keep going!\nBreathe out", "Keep going!\nBreathe out."},
        {"a\n\n\n\nb", "a.\nb."},
        {"Use #tags here\nnext", "Use next."}, // a '#' anywhere starts a heading up to the line end
        {"Intro\n# Last", "Intro.\n# Last."}, // a heading without a line break after it stays
        {"* one\n*   two?\n\n  - three.", "one.\ntwo?\nthree."},
        {"## Cues\n\nSlow down  \n- Knees out \n", "Slow down.\nKnees out."},
        {"Line one\r\nLine two", "Line one.\nLine two."},
        {"  \n ", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(removeMarkdown(QString::fromUtf8(row.note)).toStdString(), row.preview);
    }
}

TEST(Formatting, RemoveMarkdownCopesWithOneVeryLongLine)
{
    const QString note = QString(200000, u'x');
    EXPECT_EQ(removeMarkdown(note), note + u'.');
}

TEST(Formatting, SnakeCaseKeysBecomeCamelCaseInOrder)
{
    const Json documents = Json::parse(R"({"user_image_url": 1, "name": "x", "nested_map": {"inner_key": 1},
        "a__b": 2, "_lead": 3, "trail_": 4})");
    EXPECT_EQ(convertSnakeCaseToCamelCase(documents).dump(),
        R"({"userImageUrl":1,"name":"x","nestedMap":{"inner_key":1},"aB":2,"Lead":3,"trail":4})");
    // Two keys that meet: the later value wins.
    EXPECT_EQ(convertSnakeCaseToCamelCase(Json::parse(R"({"a_b": 1, "aB": 2})")).dump(), R"({"aB":2})");
}

struct DecimalCase {
    const char *text;
    QLocale::Language language;
    std::optional<double> value;
};

class DecimalInput : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalInput, ReadsTheLocalesFormAndThePlainOne)
{
    EXPECT_EQ(parseDecimalInput(QString::fromUtf8(GetParam().text), QLocale(GetParam().language)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(, DecimalInput,
                         ::testing::Values(DecimalCase{"62,5", QLocale::German, 62.5},
                                           DecimalCase{"62.5", QLocale::German, 62.5},
                                           DecimalCase{"62,5", QLocale::English, 62.5},
                                           DecimalCase{" 80 ", QLocale::English, 80.0},
                                           DecimalCase{"1,000.5", QLocale::English, std::nullopt},
                                           DecimalCase{"", QLocale::German, std::nullopt},
                                           DecimalCase{"abc", QLocale::English, std::nullopt}));

} // namespace

