#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A disc filling the item in one colour: the round place of a row's picture or symbol. Every row of a
/// members table has one, all alike, so they share one painted disc.
class RoundBadge : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit RoundBadge(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void colorChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    QColor m_color = Qt::white;
};

} // namespace movara
