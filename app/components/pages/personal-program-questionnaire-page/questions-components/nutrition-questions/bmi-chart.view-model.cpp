#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/bmi-chart.view-model.h"

#include "models/services/model-services.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace bmi_chart {

namespace {

constexpr double kScaleStart = 15.0;
constexpr double kScaleSpan = 25.0;
constexpr double kMarkerWidth = 16.0;

} // namespace

Band bandOf(double bmi)
{
    if (bmi < 18.5)
        return Band::Underweight;
    if (bmi < 24.9)
        return Band::Normal;
    if (bmi < 29.9)
        return Band::Overweight;
    return Band::Obese;
}

QColor bandColor(Band band)
{
    // The toolkit palette's blue, green, orange and red: the colours carry the band's meaning.
    switch (band) {
    case Band::Underweight:
        return QColor(0x21, 0x96, 0xF3);
    case Band::Normal:
        return QColor(0x4C, 0xAF, 0x50);
    case Band::Overweight:
        return QColor(0xFF, 0x98, 0x00);
    case Band::Obese:
        break;
    }
    return QColor(0xF4, 0x43, 0x36);
}

double markerLeft(double bmi, double chartWidth)
{
    const double width = std::max(chartWidth, kMarkerWidth);
    const double fraction = std::isnan(bmi) ? 1.0 : std::clamp((bmi - kScaleStart) / kScaleSpan, 0.0, 1.0);
    return std::clamp(fraction * width - kMarkerWidth / 2, 0.0, width - kMarkerWidth);
}

} // namespace bmi_chart

BMIChartModel::BMIChartModel(QObject *parent) : QObject(parent) {}

void BMIChartModel::setBmi(double bmi)
{
    if (bmi == m_bmi)
        return;
    m_bmi = bmi;
    emit changed();
}

void BMIChartModel::setChartWidth(double width)
{
    if (width == m_chartWidth)
        return;
    m_chartWidth = width;
    emit changed();
}

QString BMIChartModel::valueText() const
{
    return QString::number(m_bmi, 'f', 2);
}

QColor BMIChartModel::markerColor() const
{
    return bmi_chart::bandColor(bmi_chart::bandOf(m_bmi));
}

double BMIChartModel::markerX() const
{
    return bmi_chart::markerLeft(m_bmi, m_chartWidth);
}

QStringList BMIChartModel::bandLabels() const
{
    QStringList labels;
    for (const char *key : {"underweight", "normal", "overweight", "obese"})
        labels << QString::fromStdString(services::text(std::string("questionnaire.nutrition.bmiChart.") + key));
    return labels;
}

QList<QColor> BMIChartModel::scaleColors() const
{
    using bmi_chart::Band;
    return {bmi_chart::bandColor(Band::Underweight), bmi_chart::bandColor(Band::Normal),
            bmi_chart::bandColor(Band::Overweight), bmi_chart::bandColor(Band::Obese)};
}

} // namespace movara
