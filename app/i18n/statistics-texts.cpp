#include "i18n/statistics-texts.h"

#include "i18n/translations.generated.h"

namespace movara {

QString repBucketText(const TranslationsStatisticsPersonalRecordsEn &records, const QString &bucket)
{
    const TranslationsStatisticsPersonalRecordsRepBucketEn &names = *records.repBucket();
    if (bucket == u"1")
        return names.single();
    if (bucket == u"12+")
        return names.plus();
    return names.range(bucket);
}

QString bandText(const TranslationsStatisticsPersonalRecordsEn &records, QStringView storedValue)
{
    using Band = TranslationsStatisticsPersonalRecordsBandEn;
    struct Name {
        const char16_t *stored;
        QString (Band::*text)() const;
    };
    static constexpr Name kNames[] = {{u"ultra_light", &Band::ultraLight}, {u"light", &Band::light},
                                      {u"medium", &Band::medium},          {u"heavy", &Band::heavy},
                                      {u"super_heavy", &Band::superHeavy}};
    const Band &names = *records.band();
    for (const Name &name : kNames) {
        if (storedValue == QStringView(name.stored))
            return (names.*name.text)();
    }
    return names.fallback(storedValue.toString());
}

QString progressionImprovementText(const TranslationsStatisticsEn &statistics, int levels)
{
    return QStringLiteral("\u2191 %1 %2").arg(QString::number(levels), statistics.progressionLevels(levels));
}

} // namespace movara
