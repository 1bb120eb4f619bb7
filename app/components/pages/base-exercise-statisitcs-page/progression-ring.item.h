#pragma once

#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::statistics {

/// Paints the progression ring: one section per entry of `sections` (its `share` and `color`), from 0
/// degrees on, 2 pixels apart, radius 100 around a hole of 40, each labelled with its `shareText`.
class ProgressionRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sections READ sections WRITE setSections NOTIFY sectionsChanged)
public:
    static constexpr double kRadius = 100;
    static constexpr double kHole = 40;

    explicit ProgressionRing(QQuickItem *parent = nullptr);

    QVariantList sections() const { return m_sections; }
    void setSections(const QVariantList &sections);
    void paint(QPainter *painter) override;

signals:
    void sectionsChanged();

private:
    QVariantList m_sections;
};

} // namespace movara::statistics
