#include "components/pages/base-exercise-statisitcs-page/progression-distribution.model.h"

#include "i18n/translations.generated.h"

#include <QVariantMap>

#include <array>

namespace movara::statistics {

void ProgressionDistributionModel::setPoints(std::vector<ProgressionDistributionPoint> points)
{
    int64_t total = 0;
    for (const ProgressionDistributionPoint &point : points)
        total += point.count;
    m_count = points.size();
    m_sections.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        m_sections.push_back(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(points[i].name)},
            {QStringLiteral("countText"), QString::number(points[i].count) + u'x'},
            {QStringLiteral("color"), colorAt(i)},
            {QStringLiteral("share"), total > 0 ? double(points[i].count) / double(total) : 0.0},
            {QStringLiteral("shareText"), shareText(points[i].count, total)},
        });
    }
    emit changed();
}

QString ProgressionDistributionModel::title() const
{
    return Texts::instance().routine()->statistics()->exerciseStatistics()->progressionDistribution();
}

QString ProgressionDistributionModel::explanation() const
{
    return Texts::instance().routine()->statistics()->exerciseStatistics()->progressionDistributionExplanation(
        double(m_count));
}

QColor ProgressionDistributionModel::colorAt(std::size_t position)
{
    static constexpr std::array<QRgb, 18> kPalette{0xF44336, 0xE91E63, 0x9C27B0, 0x673AB7, 0x3F51B5, 0x2196F3,
                                                   0x03A9F4, 0x00BCD4, 0x009688, 0x4CAF50, 0x8BC34A, 0xCDDC39,
                                                   0xFFEB3B, 0xFFC107, 0xFF9800, 0xFF5722, 0x795548, 0x607D8B};
    return QColor::fromRgb(kPalette[position % kPalette.size()]);
}

QString ProgressionDistributionModel::shareText(int64_t count, int64_t total)
{
    const double share = total > 0 ? double(count) / double(total) * 100 : 0;
    return QString::number(share, 'f', 1) + u'%';
}

} // namespace movara::statistics
