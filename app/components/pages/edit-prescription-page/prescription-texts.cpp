#include "components/pages/edit-prescription-page/prescription-texts.h"

#include "i18n/translations.generated.h"
#include "utils/prescription-range.h"

#include <QVariantMap>

namespace movara::prescriptionTexts {

namespace {

auto *programmingTexts()
{
    return Texts::instance().editRoutine()->baseExerciseProgramming();
}

QString metricLabelOf(const QStringList &values, const QStringList &labels, const std::string &metric)
{
    const qsizetype at = values.indexOf(QString::fromStdString(metric));
    return at < 0 ? QString() : labels.at(at);
}

} // namespace

QString rangeError(const std::string &text, bool intensity)
{
    switch (prescription::checkRange(text)) {
    case prescription::RangeCheck::valid:
        return {};
    case prescription::RangeCheck::firstNumberNotSmaller:
        return intensity ? programmingTexts()->intensity()->errorFirstNumberSmaller()
                         : programmingTexts()->repRange()->errorFirstNumberSmaller();
    case prescription::RangeCheck::pattern:
        break;
    }
    return intensity ? programmingTexts()->intensity()->error() : programmingTexts()->repRange()->error();
}

const QStringList &repRangeMetricValues()
{
    static const QStringList values{QStringLiteral("TM"), QStringLiteral("RM"), QStringLiteral("Reps"), QStringLiteral("Sec.")};
    return values;
}

QStringList repRangeMetricLabels()
{
    auto *metric = programmingTexts()->repRange()->metric();
    return {metric->TM(), metric->RM(), metric->Reps(), Texts::instance().coaching()->prescriptionEditor()->secondsMetric()};
}

const QStringList &intensityMetricValues()
{
    static const QStringList values{QStringLiteral("RIR"), QStringLiteral("RPE")};
    return values;
}

QStringList intensityMetricLabels()
{
    auto *metric = programmingTexts()->intensity()->metric();
    return {metric->RIR(), metric->RPE()};
}

QVariantList metricItems(const QStringList &labels)
{
    QVariantList items;
    for (qsizetype i = 0; i < labels.size(); ++i)
        items.push_back(QVariantMap{{QStringLiteral("label"), labels.at(i)}, {QStringLiteral("value"), int(i)}});
    return items;
}

QString repRangeMetricLabel(const std::string &metric)
{
    return metricLabelOf(repRangeMetricValues(), repRangeMetricLabels(), metric);
}

QString intensityMetricLabel(const std::string &metric)
{
    return metricLabelOf(intensityMetricValues(), intensityMetricLabels(), metric);
}

} // namespace movara::prescriptionTexts
