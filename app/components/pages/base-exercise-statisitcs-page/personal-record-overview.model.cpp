#include "components/pages/base-exercise-statisitcs-page/personal-record-overview.model.h"

#include "i18n/statistics-texts.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"
#include "utils/utils.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace movara::statistics {

namespace {

const TranslationsStatisticsPersonalRecordsEn &recordTexts()
{
    return *Texts::instance().statistics()->personalRecords();
}

QString repsText(double reps)
{
    return QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(reps));
}

QString repsRange(double reps)
{
    return recordTexts().repBucket()->range(repsText(reps));
}

/// "8 × 60kg" with reps and weight, "8 reps" with reps only, none without reps.
std::optional<QString> setSubtitle(const PersonalRecord &record)
{
    if (!record.reps)
        return std::nullopt;
    if (record.weight)
        return repsText(*record.reps) + QStringLiteral(" \u00d7 ") + PersonalRecordOverviewModel::weightWithUnit(*record.weight);
    return repsRange(*record.reps);
}

QVariantMap tile(const QString &label, const QString &value, const QString &unit, const std::optional<QString> &subtitle,
                 bool highlighted, bool fullWidth)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("subtitle"), subtitle.value_or(QString())},
            {QStringLiteral("highlighted"), highlighted},
            {QStringLiteral("fullWidth"), fullWidth}};
}

/// The first segment of a key, and the text after a later segment's prefix.
std::vector<std::string> segmentsOf(const std::string &key)
{
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = key.find('|', start);
        segments.push_back(key.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return segments;
        start = bar + 1;
    }
}

std::optional<std::string> segmentAfter(const std::vector<std::string> &segments, const std::string &prefix)
{
    for (std::size_t i = 1; i < segments.size(); ++i) {
        if (segments[i].rfind(prefix, 0) == 0)
            return segments[i].substr(prefix.size());
    }
    return std::nullopt;
}

} // namespace

QString PersonalRecordOverviewModel::title() const
{
    return recordTexts().title();
}

QString PersonalRecordOverviewModel::bestPerProgressionText() const
{
    return recordTexts().labels()->bestPerProgression();
}

QString PersonalRecordOverviewModel::weightText(double kilograms)
{
    return QString::fromStdString(weightForDisplay(std::string("kg"), kilograms));
}

QString PersonalRecordOverviewModel::weightWithUnit(double kilograms)
{
    return weightText(kilograms) + QString::fromStdString(weightMetric());
}

QString PersonalRecordOverviewModel::formatSeconds(double seconds)
{
    const int64_t s = int64_t(std::round(seconds));
    if (s < 60)
        return QString::number(s) + u's';
    const int64_t minutes = s / 60;
    const int64_t rest = s % 60;
    if (rest == 0)
        return QString::number(minutes) + u'm';
    return QString::number(minutes) + QStringLiteral("m ") + QString::number(rest) + u's';
}

QString PersonalRecordOverviewModel::bandDisplay(const std::string &wireName)
{
    return bandText(recordTexts(), QString::fromStdString(wireName));
}

std::vector<PersonalRecordOverviewModel::RepRangeRow> PersonalRecordOverviewModel::e1rmRepRangeRows(const PersonalRecords &records)
{
    std::vector<RepRangeRow> rows;
    if (!records.e1RmByRepRange)
        return rows;
    for (const char *bucket : {"1", "2-3", "4-7", "8-12", "12+"}) {
        for (const auto &[key, record] : *records.e1RmByRepRange) {
            if (key == bucket) {
                rows.push_back({repBucketText(recordTexts(), QString::fromLatin1(bucket)), &record});
                break;
            }
        }
    }
    return rows;
}

std::vector<PersonalRecordOverviewModel::RepsAtWeightRow> PersonalRecordOverviewModel::topRepsAtWeight(const PersonalRecords &records)
{
    std::vector<RepsAtWeightRow> rows;
    if (!records.repsAtWeight)
        return rows;
    for (const auto &[key, record] : *records.repsAtWeight) {
        const std::vector<std::string> segments = segmentsOf(key);
        bool ok = false;
        const double weight = QString::fromStdString(segments.front()).toDouble(&ok);
        if (!ok)
            continue;
        std::optional<std::string> side = segmentAfter(segments, "side:");
        if (side == "bilateral")
            side.reset();
        rows.push_back({&record, side, weight});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.weightKg > b.weightKg; });
    return rows;
}

std::vector<PersonalRecordOverviewModel::ProgressionRow>
PersonalRecordOverviewModel::perProgressionRows(const PersonalRecords &records, const ExercisePreset &preset)
{
    std::vector<ProgressionRow> rows;
    if (!records.progressionRecords)
        return rows;
    for (const auto &[key, pr] : *records.progressionRecords) {
        const std::vector<std::string> segments = segmentsOf(key);
        ProgressionRow row;
        row.pr = &pr;
        const std::string &id = segments.front();
        row.name = id;
        if (preset.progressions) {
            for (std::size_t i = 0; i < preset.progressions->size(); ++i) {
                const auto &progression = (*preset.progressions)[i];
                if (progression && progression->id == id) {
                    row.order = int(i);
                    row.name = progression->name;
                    row.isStatic = progression->isStatic.value_or(false);
                    break;
                }
            }
        }
        row.side = segmentAfter(segments, "side:");
        if (row.side == "bilateral")
            row.side.reset();
        row.band = segmentAfter(segments, "band:");
        if (row.band == "none")
            row.band.reset();
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.order > b.order; });
    return rows;
}

QString PersonalRecordOverviewModel::progressionTitle(const ProgressionRow &row)
{
    QStringList parts;
    if (row.side)
        parts.push_back(QString::fromStdString(*row.side));
    if (row.band)
        parts.push_back(bandDisplay(*row.band));
    QString title = QString::fromStdString(row.name);
    if (!parts.isEmpty())
        title += QStringLiteral(" \u00b7 ") + parts.join(QStringLiteral(" \u00b7 "));
    return title;
}

void PersonalRecordOverviewModel::setRecords(const ExercisePreset *preset, const PersonalRecords *records)
{
    m_heroTiles.clear();
    m_secondaryStats.clear();
    m_progressionRows.clear();
    m_repRangeRows.clear();
    m_repsAtWeightRows.clear();
    m_shown = preset && records;
    if (!m_shown) {
        emit changed();
        return;
    }
    const auto &labels = *recordTexts().labels();
    const bool hasProgressions = preset->progressions && !preset->progressions->empty();
    const QString unit = QString::fromStdString(weightMetric());
    if (preset->isWeighted.value_or(false) && !hasProgressions) {
        if (records->maxWeight) {
            const std::optional<QString> subtitle =
                records->maxWeight->reps ? std::optional<QString>(repsRange(*records->maxWeight->reps)) : std::nullopt;
            m_heroTiles.push_back(tile(labels.maxWeight(), weightText(records->maxWeight->value), unit, subtitle, false, false));
        }
        if (records->bestE1RmSet)
            m_heroTiles.push_back(tile(labels.bestE1Rm(), weightText(records->bestE1RmSet->value), unit,
                                       setSubtitle(*records->bestE1RmSet), true, false));
        const auto stat = [](const QString &label, const QString &value, const std::optional<QString> &hint) {
            return QVariantMap{{QStringLiteral("label"), label},
                               {QStringLiteral("value"), value},
                               {QStringLiteral("hint"), hint.value_or(QString())}};
        };
        if (records->avgE1RmSession)
            m_secondaryStats.push_back(stat(labels.avgE1Rm(), weightWithUnit(records->avgE1RmSession->value), labels.avgE1RmHint()));
        if (records->volumeSet)
            m_secondaryStats.push_back(stat(labels.topSetVolume(), weightWithUnit(records->volumeSet->value),
                                            setSubtitle(*records->volumeSet)));
        if (records->volumeSession)
            m_secondaryStats.push_back(stat(labels.sessionVolume(), weightWithUnit(records->volumeSession->value), std::nullopt));
        for (const RepRangeRow &row : e1rmRepRangeRows(*records)) {
            const PersonalRecord &record = *row.record;
            m_repRangeRows.push_back(QVariantMap{
                {QStringLiteral("label"), row.label},
                {QStringLiteral("value"), weightWithUnit(record.value)},
                {QStringLiteral("detail"), record.reps && record.weight
                                               ? repsText(*record.reps) + QStringLiteral(" \u00d7 ") + weightWithUnit(*record.weight)
                                               : QString()}});
        }
        for (const RepsAtWeightRow &row : topRepsAtWeight(*records)) {
            const QString side = !row.side ? QString()
                                 : *row.side == "left" ? recordTexts().side()->left()
                                                       : recordTexts().side()->right();
            m_repsAtWeightRows.push_back(QVariantMap{{QStringLiteral("weight"), weightWithUnit(row.weightKg)},
                                                     {QStringLiteral("reps"), repsRange(row.record->value)},
                                                     {QStringLiteral("side"), side}});
        }
    }
    if (hasProgressions) {
        if (records->maxProgressionReached && records->maxProgressionReached->progressionId) {
            for (const auto &progression : *preset->progressions) {
                if (progression && progression->id == *records->maxProgressionReached->progressionId) {
                    const bool hold = preset->isStatic.value_or(false) || progression->isStatic.value_or(false);
                    m_heroTiles.push_back(tile(hold ? labels.hardestHoldReached() : labels.hardestProgressionReached(),
                                               QString::fromStdString(progression->name), QString(), std::nullopt, true, true));
                    break;
                }
            }
        }
        for (const ProgressionRow &row : perProgressionRows(*records, *preset)) {
            const auto format = [&row](double value) { return row.isStatic ? formatSeconds(value) : repsRange(value); };
            const std::optional<PersonalRecord> &best = row.pr->maxRepsSet;
            const std::optional<PersonalRecord> &session = row.pr->maxRepsSession;
            const bool showsSession = session && (!best || best->value < session->value);
            m_progressionRows.push_back(QVariantMap{
                {QStringLiteral("title"), progressionTitle(row)},
                {QStringLiteral("best"), best ? format(best->value) : QString()},
                {QStringLiteral("sessionTotal"),
                 showsSession ? recordTexts().templates()->sessionTotal(format(session->value)) : QString()}});
        }
    }
    emit changed();
}

} // namespace movara::statistics
