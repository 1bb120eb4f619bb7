#pragma once

#include "components/shared/lists/symbol-face.item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace movara::assessments {

/// A letter centred on a disc filling the item: a results row's stand-in for its submitter's picture. Every
/// row shows one and most show the same few letters, so the disc and its letter are painted together once
/// for each look and shared, instead of a disc and a laid out text in each row.
class LetterBadge : public movara::SymbolFace {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor discColor READ discColor WRITE setDiscColor NOTIFY lookPropertyChanged)
public:
    explicit LetterBadge(QQuickItem *parent = nullptr);

    QColor discColor() const { return m_discColor; }
    void setDiscColor(const QColor &color);

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    QColor m_discColor = Qt::transparent;
};

} // namespace movara::assessments
