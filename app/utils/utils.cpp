#include "utils/utils.h"

#include "models/services/model-services.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace movara {

namespace {

std::string twoDigits(int64_t value)
{
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// The remainder that is never negative, as durations count it.
int64_t positiveRemainder(int64_t value, int64_t divisor)
{
    const int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

QString formatDate(const QDateTime &date, const char *pattern)
{
    // The C locale: digits and separators must not follow the user's language.
    return QLocale::c().toString(date, QString::fromLatin1(pattern));
}

/// The fixed patterns in ASCII digits, as the C locale writes them: tables format a date in every row, and
/// reading a pattern costs several times the digits. Dates outside years 0 to 9999 (and invalid ones) take the
/// locale's path, which writes their signs and widths.
struct FixedDate {
    QString text;
    void number(int value, int width)
    {
        char16_t digits[4];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[i] = char16_t(u'0' + value % 10);
        text.append(QStringView(digits, width));
    }
    void date(const QDate &d)
    {
        number(d.day(), 2);
        text.append(u'.');
        number(d.month(), 2);
        text.append(u'.');
        number(d.year(), 4);
    }
    void time(const QTime &t, bool seconds)
    {
        number(t.hour(), 2);
        text.append(u':');
        number(t.minute(), 2);
        if (seconds) {
            text.append(u':');
            number(t.second(), 2);
        }
    }
};

bool hasFixedForm(const QDateTime &date)
{
    return date.isValid() && date.date().year() >= 0 && date.date().year() <= 9999;
}

constexpr double kLbsPerKg = 2.20462;
constexpr double kYardsPerMetre = 1.09361;

// A stored value in the display unit: metric shown in the other unit is multiplied, the other unit shown
// as metric divided; a missing, matching or unknown unit leaves the value alone.
double convertForDisplay(const std::optional<std::string> &storedUnit, double value, const std::string &shownUnit,
    const char *metricUnit, const char *otherUnit, double otherPerMetric)
{
    if (!storedUnit || *storedUnit == shownUnit)
        return value;
    if (*storedUnit == metricUnit && shownUnit == otherUnit)
        return value * otherPerMetric;
    if (*storedUnit == otherUnit && shownUnit == metricUnit)
        return value / otherPerMetric;
    return value;
}

} // namespace

std::string weightMetric()
{
    return services::useLbs() ? "lbs" : "kg";
}

double convertWeightForDisplay(const std::optional<std::string> &storedUnit, double value)
{
    return convertForDisplay(storedUnit, value, weightMetric(), "kg", "lbs", kLbsPerKg);
}

WeightForDisplay::WeightForDisplay() : m_shown(weightMetric()) {}

double WeightForDisplay::operator()(const std::optional<std::string> &storedUnit, double value) const
{
    return convertForDisplay(storedUnit, value, m_shown, "kg", "lbs", kLbsPerKg);
}

double convertDistanceForDisplay(const std::optional<std::string> &storedUnit, double value)
{
    return convertForDisplay(storedUnit, value, distanceMetric(), "m", "yd", kYardsPerMetre);
}

std::string weightForDisplay(const std::optional<std::string> &storedUnit, double value)
{
    return doubleToStringWithoutUnnecessaryDecimal(convertWeightForDisplay(storedUnit, value));
}

std::string setSummaryText(std::optional<double> reps, std::string_view metric, bool isWeighted,
    const std::optional<std::string> &weightUnit, std::optional<double> weight)
{
    std::string text = (reps ? doubleToStringWithoutUnnecessaryDecimal(*reps) : "-") + " " + std::string(metric) + " ";
    if (isWeighted)
        text += "+ " + weightForDisplay(weightUnit, weight.value_or(0)) + " " + weightMetric();
    return text;
}

std::string getLanguageName(std::string_view code)
{
    std::string lower(code);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "en")
        return services::text("app.languages.english");
    if (lower == "de")
        return services::text("app.languages.german");
    // French is a language of the App as well: a program page in French must not name its own language
    // "Unknown". The language list has no French entry; the settings page's language choice names it.
    if (lower == "fr")
        return services::text("app.settingsPage.french");
    return "Unknown";
}

std::string doubleToStringWithoutUnnecessaryDecimal(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Whole numbers, which most of the shown counts and volumes are, without printf reading its format: the
    // same digits. A negative zero is left to printf, which keeps its sign.
    const bool whole = value == std::round(value);
    if (whole && std::abs(value) < 1e15 && !(value == 0 && std::signbit(value)))
        return std::to_string(static_cast<long long>(value));
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%.2f", value);
    return buffer;
}

std::string secondsToHHMMSS(int64_t seconds)
{
    const int64_t hours = seconds / 3600;
    if (hours == 0)
        return secondsToMMSS(seconds);
    return twoDigits(hours) + ":" + secondsToMMSS(seconds - hours * 3600);
}

std::string secondsToHHMM(int64_t seconds)
{
    const int64_t hours = seconds / 3600;
    const std::string minutes = twoDigits(positiveRemainder(seconds / 60, 60)) + "min";
    return hours == 0 ? minutes : twoDigits(hours) + "h " + minutes;
}

QString dateToDateAndTime(const QDateTime &date)
{
    if (!hasFixedForm(date))
        return formatDate(date, "dd.MM.yyyy HH:mm");
    FixedDate fixed;
    fixed.text.reserve(16);
    fixed.date(date.date());
    fixed.text.append(u' ');
    fixed.time(date.time(), false);
    return fixed.text;
}

QString dateToDateString(const QDateTime &date)
{
    if (!hasFixedForm(date))
        return formatDate(date, "dd.MM.yyyy");
    FixedDate fixed;
    fixed.text.reserve(10);
    fixed.date(date.date());
    return fixed.text;
}

QString dateToTime(const QDateTime &date, bool includeSeconds)
{
    if (!date.isValid())
        return formatDate(date, includeSeconds ? "HH:mm:ss" : "HH:mm");
    FixedDate fixed;
    fixed.text.reserve(8);
    fixed.time(date.time(), includeSeconds);
    return fixed.text;
}

QString timeOfDayToString(const QTime &time)
{
    return QString::number(time.hour()) + u':' + QString::number(time.minute());
}

QTime stringToTimeOfDay(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() < 2)
        throw std::out_of_range("time of day without ':': " + text.toStdString());
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].trimmed().toInt(&hourOk);
    const int minute = parts[1].trimmed().toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        throw std::invalid_argument("time of day is not numeric: " + text.toStdString());
    const QTime time(hour, minute);
    if (!time.isValid())
        throw std::out_of_range("no time of day: " + text.toStdString());
    return time;
}

bool isSameDay(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date();
}

QDateTime addCalendarDays(const QDateTime &date, int days)
{
    // Moving the date alone keeps the wall-clock time and the zone; adding 24-hour periods would not
    // across a daylight-saving change.
    QDateTime moved = date;
    moved.setDate(date.date().addDays(days));
    return moved;
}

QString removeMarkdown(const QString &text)
{
    // PCRE2 rather than std::regex, whose recursion can exhaust the stack on one long line of a note.
    // "(*ANY)" makes every line break end a line for '.', '^' and '$', as in ECMAScript.
    static const QRegularExpression heading(QStringLiteral("(*ANY)#+\\s*.*\\n"));
    static const QRegularExpression bullet(
        QStringLiteral("(*ANY)^\\s*[-*]\\s*"), QRegularExpression::MultilineOption);
    static const QRegularExpression blankLines(QStringLiteral("\\n{3,}"));
    static const QRegularExpression unfinishedLine(
        QStringLiteral("(*ANY)^(.*?[^.!?])\\s*$"), QRegularExpression::MultilineOption);

    QString s = text.trimmed();
    s.remove(heading);
    s.remove(bullet);
    s.replace(blankLines, QStringLiteral("\n\n"));

    QString out;
    qsizetype last = 0;
    for (auto it = unfinishedLine.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(s).mid(last, m.capturedStart() - last);
        out += m.captured(1).trimmed() + u'.';
        last = m.capturedEnd();
    }
    out += QStringView(s).mid(last);
    return out.trimmed();
}

Json convertSnakeCaseToCamelCase(const Json &map)
{
    Json out = Json::object();
    for (const auto &[key, value] : map.items()) {
        std::string camel;
        size_t start = 0;
        bool first = true;
        while (start <= key.size()) {
            const size_t end = std::min(key.find('_', start), key.size());
            std::string segment = key.substr(start, end - start);
            if (!first && !segment.empty())
                segment[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(segment[0])));
            camel += segment;
            first = false;
            start = end + 1;
        }
        out[camel] = value;
    }
    return out;
}

std::optional<double> parseDecimalInput(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Thousands separators are not typed into a set input; without this "62,5" would read as 625 in English.
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = strict.toDouble(trimmed, &ok);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    if (!ok)
        value = plain.toDouble(trimmed, &ok);
    // A comma typed where the locale writes a point still means the decimals.
    if (!ok && !trimmed.contains(QLatin1Char('.')))
        value = plain.toDouble(QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace movara
