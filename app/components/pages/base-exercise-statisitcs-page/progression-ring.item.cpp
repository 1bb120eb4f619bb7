#include "components/pages/base-exercise-statisitcs-page/progression-ring.item.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QVariantMap>

#include <cmath>
#include <numbers>

namespace movara::statistics {

ProgressionRing::ProgressionRing(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitHeight(250);
    setImplicitWidth(250);
}

void ProgressionRing::setSections(const QVariantList &sections)
{
    m_sections = sections;
    emit sectionsChanged();
    update();
}

void ProgressionRing::paint(QPainter *painter)
{
    const QPointF centre(width() / 2, height() / 2);
    const QRectF outer(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius);
    const QRectF inner(centre.x() - kHole, centre.y() - kHole, 2 * kHole, 2 * kHole);
    const bool several = m_sections.size() > 1;
    // Two pixels between sections, measured along the middle of the ring.
    const double gapDegrees = several ? 2.0 / ((kRadius + kHole) / 2) * 180 / std::numbers::pi : 0;
    double start = 0; // degrees, counter-clockwise in Qt's terms; drawn clockwise below
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    for (const QVariant &value : m_sections) {
        const QVariantMap section = value.toMap();
        const double sweep = section.value(QStringLiteral("share")).toDouble() * 360;
        if (sweep <= 0)
            continue;
        const double drawn = std::max(0.1, sweep - gapDegrees);
        QPainterPath path;
        path.arcMoveTo(outer, -start);
        path.arcTo(outer, -start, -drawn);
        path.arcTo(inner, -(start + drawn), drawn);
        path.closeSubpath();
        painter->fillPath(path, section.value(QStringLiteral("color")).value<QColor>());
        const double middle = (start + sweep / 2) * std::numbers::pi / 180;
        const double labelRadius = (kRadius + kHole) / 2;
        const QPointF at(centre.x() + labelRadius * std::cos(middle), centre.y() + labelRadius * std::sin(middle));
        painter->setPen(Qt::white);
        painter->drawText(QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter,
                          section.value(QStringLiteral("shareText")).toString());
        start += sweep;
    }
}

} // namespace movara::statistics
