#pragma once

// Turning stored values into display texts and back: numbers, durations, dates, times of day and notes.

#include "models/distance-metric.h"
#include "models/json.h"
#include "models/seconds-text.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>
#include <string>
#include <string_view>

namespace movara {

/// "lbs" when the user shows weights in pounds, else "kg".
std::string weightMetric();
/// A stored weight in the user's display unit. Without a stored unit, in the display unit already, or in
/// a unit other than "kg" and "lbs", the value is shown as it is.
double convertWeightForDisplay(const std::optional<std::string> &storedUnit, double value);
/// convertWeightForDisplay with the display unit read once, for many values in a row.
class WeightForDisplay {
public:
    WeightForDisplay();
    double operator()(const std::optional<std::string> &storedUnit, double value) const;

private:
    std::string m_shown;
};
/// The same for distances in "m" and "yd".
double convertDistanceForDisplay(const std::optional<std::string> &storedUnit, double value);
/// The converted weight as text, without the unit.
std::string weightForDisplay(const std::optional<std::string> &storedUnit, double value);

/// The one-line text of a set: the reps ("-" without), the exercise's goal unit and, for a weighted
/// exercise, "+ " with the weight in the display unit (0 without) and that unit: "8 Reps + 20 kg",
/// "30 Sec. " (an unweighted set ends with the blank after the unit). exerciseSetToString and
/// repsAndWeightToString are this text for a set of an exercise and for a performed exercise.
std::string setSummaryText(std::optional<double> reps, std::string_view metric, bool isWeighted,
    const std::optional<std::string> &weightUnit, std::optional<double> weight);

/// The name of a language of the App (English, German, French) in the current language; "Unknown" for other codes.
std::string getLanguageName(std::string_view code);

/// 80.0 gives "80"; anything else two decimals (82.5 gives "82.50"); NaN and the infinities give "NaN",
/// "Infinity" and "-Infinity".
std::string doubleToStringWithoutUnnecessaryDecimal(double value);

/// A number typed into a set input: the locale's own form ("62,5" in German) or the plain one ("62.5"),
/// blanks around it ignored; none for an empty or unreadable text.
std::optional<double> parseDecimalInput(const QString &text, const QLocale &locale);

/// "HH:MM:SS", or "MM:SS" below one hour.
std::string secondsToHHMMSS(int64_t seconds);
/// "05min" below one hour, else "01h 05min"; seconds are dropped.
std::string secondsToHHMM(int64_t seconds);

/// Dates in fixed numeric patterns, whatever the language, in the time zone the date carries.
QString dateToDateAndTime(const QDateTime &date);
QString dateToDateString(const QDateTime &date);
QString dateToTime(const QDateTime &date, bool includeSeconds = true);
/// The stored form of a time of day: hour and minute without leading zeros (7:05 gives "7:5").
QString timeOfDayToString(const QTime &time);
/// Reads "7:5" and "07:05" alike. Throws std::invalid_argument when a part is not a decimal integer and
/// std::out_of_range when there is no ":" or the values are no time of day.
QTime stringToTimeOfDay(const QString &text);

/// Same year, month and day, each date read in its own time zone.
bool isSameDay(const QDateTime &a, const QDateTime &b);
/// The same wall-clock time days later (or earlier), in the same time zone, across month, year and
/// daylight-saving changes.
QDateTime addCalendarDays(const QDateTime &date, int days);

/// A plain-text preview of a formatted note: no headings, no bullet markers, no blank lines, and every
/// line ending in a full stop unless it ends in '.', '!' or '?'.
QString removeMarkdown(const QString &text);

/// "user_image_url" becomes "userImageUrl", keys only, top level only, order kept; an empty segment
/// (a leading, trailing or doubled "_") contributes nothing. On a clash the later key wins.
Json convertSnakeCaseToCamelCase(const Json &map);

} // namespace movara
