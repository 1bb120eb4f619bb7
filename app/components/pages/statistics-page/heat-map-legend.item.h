#pragma once

#include "components/pages/statistics-page/heat-map-legend.layout.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::statistics {

/// The colour key of the heat map painted as one item: each kind's dot before its text, the entries wrapping
/// into lines 16 in from either side that stand as one centred block. The key is made with every statistics
/// overview and never changes while shown; its rows of dots and texts cost more to make than it costs to paint.
class HeatMapLegendItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    /// The dots' colours, one per label.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
public:
    static constexpr double kSideMargin = 16;
    static constexpr double kDot = 8;
    /// Between a dot and its text, between entries and between lines.
    static constexpr double kSpacing = 8;

    explicit HeatMapLegendItem(QQuickItem *parent = nullptr);

    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels);
    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    /// Where each entry stands for the item's width now.
    const LegendPlacement &placement() const { return m_placement; }

    void paint(QPainter *painter) override;

signals:
    void labelsChanged();
    void colorsChanged();
    void fontChanged();
    void textColorChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void relayout();

    QStringList m_labels;
    QVariantList m_colors;
    QFont m_font;
    QColor m_textColor;
    std::vector<double> m_textWidths;
    double m_textHeight = 0;
    double m_ascent = 0;
    LegendPlacement m_placement;
};

} // namespace movara::statistics
