#include "utils/locale-date-format.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <memory>
#include <utility>

namespace movara {

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Building a pattern generator loads a locale's data; a page asks for the same few patterns over and
// over, so each locale's pattern for a skeleton is found once. Everything runs on the one event loop.
icu::UnicodeString bestPattern(const icu::Locale &locale, const QString &skeleton)
{
    static std::map<std::pair<std::string, QString>, icu::UnicodeString> cache;
    const auto key = std::make_pair(std::string(locale.getName()), skeleton);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    icu::UnicodeString pattern = U_SUCCESS(status) ? generator->getBestPattern(toIcu(skeleton), status)
                                                   : icu::UnicodeString();
    // Without locale data the skeleton's own letters still make a readable pattern.
    if (U_FAILURE(status) || pattern.isEmpty())
        pattern = toIcu(skeleton);
    cache.emplace(key, pattern);
    return pattern;
}

} // namespace

QString formatDateBySkeleton(const QDateTime &date, const QString &skeleton, const QLocale &locale)
{
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(bestPattern(icuLocale, skeleton), icuLocale, status);
    if (U_FAILURE(status))
        return {};
    // The wall-clock time of the date's own zone, formatted as if it were UTC, shows that zone's time
    // without ICU converting it.
    format.setTimeZone(*icu::TimeZone::getGMT());
    const QDateTime wallClock(date.date(), date.time(), Qt::UTC);
    icu::UnicodeString out;
    format.format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

} // namespace movara
