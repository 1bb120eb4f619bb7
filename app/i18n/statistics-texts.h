#pragma once

#include <QString>
#include <QStringView>

namespace movara {

class TranslationsStatisticsEn;
class TranslationsStatisticsPersonalRecordsEn;

/// The name of a repetition bucket of the personal records ("1", "2-3", "4-7", "8-12", "12+").
QString repBucketText(const TranslationsStatisticsPersonalRecordsEn &records, const QString &bucket);

/// The name of a resistance band by its stored value; a value the app does not know is named as it is stored.
QString bandText(const TranslationsStatisticsPersonalRecordsEn &records, QStringView storedValue);

/// The progression improvement of an exercise: an arrow, the number of levels and the word that the number
/// chooses, which holds no number of its own.
QString progressionImprovementText(const TranslationsStatisticsEn &statistics, int levels);

} // namespace movara
