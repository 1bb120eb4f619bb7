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

// The locale's best pattern for the skeleton. Building a pattern generator loads the locale's calendar data,
// which costs far more than asking it for a pattern: each locale's generator is made once and kept for all
// of its skeletons (the home page asks for two as it is first built). Everything runs on the one event loop.
icu::UnicodeString bestPattern(const QString &localeName, const icu::Locale &locale, const QString &skeleton)
{
    static std::map<QString, std::unique_ptr<icu::DateTimePatternGenerator>> generators;
    auto found = generators.find(localeName);
    if (found == generators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> made(icu::DateTimePatternGenerator::createInstance(locale, status));
        if (U_FAILURE(status))
            made.reset();
        found = generators.emplace(localeName, std::move(made)).first;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString pattern = found->second ? found->second->getBestPattern(toIcu(skeleton), status) : icu::UnicodeString();
    // Without locale data the skeleton's own letters still make a readable pattern.
    if (U_FAILURE(status) || pattern.isEmpty())
        pattern = toIcu(skeleton);
    return pattern;
}

} // namespace

QString formatDateBySkeleton(const QDateTime &date, const QString &skeleton, const QLocale &locale)
{
    // A weekday's full name is the locale's own name of the day: the toolkit holds it, where ICU would first
    // load the locale's whole calendar (some 5 MiB of its data, on the home page's first build).
    if (skeleton == QLatin1String("EEEE"))
        return locale.dayName(date.date().dayOfWeek(), QLocale::LongFormat);
    // A formatter loads its locale's calendar and symbols when it is made, which costs far more than the
    // formatting: each locale's formatter of a skeleton is made once. Everything runs on the one event loop.
    static std::map<std::pair<QString, QString>, std::unique_ptr<icu::SimpleDateFormat>> formats;
    const QString localeName = locale.name();
    std::unique_ptr<icu::SimpleDateFormat> &format = formats[std::make_pair(localeName, skeleton)];
    if (!format) {
        const icu::Locale icuLocale(localeName.toUtf8().constData());
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(bestPattern(localeName, icuLocale, skeleton), icuLocale, status);
        if (U_FAILURE(status))
            return {};
        // The wall-clock time of the date's own zone, formatted as if it were UTC, shows that zone's time
        // without ICU converting it.
        made->setTimeZone(*icu::TimeZone::getGMT());
        format = std::move(made);
    }
    const QDateTime wallClock(date.date(), date.time(), Qt::UTC);
    icu::UnicodeString out;
    format->format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

} // namespace movara
