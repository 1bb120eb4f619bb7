#pragma once

#include "components/pages/ability-config-page/text-lines-picture.item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A value pill's two lines, the value above its label, each centred on the wider one with 4 above and
/// below them, laid out as two one-line text items and drawn as one picture that pills of the same texts
/// share. A prescription shows four pills in every card, each of them two text items with their fonts,
/// bindings and layouts.
class ValuePillTexts : public movara::TextLinesPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY textsChanged)
    Q_PROPERTY(QFont valueFont READ valueFont WRITE setValueFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY lookPropertyChanged)
public:
    explicit ValuePillTexts(QQuickItem *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString &value);
    QFont valueFont() const { return m_valueFont; }
    void setValueFont(const QFont &font);
    QColor valueColor() const { return m_valueColor; }
    void setValueColor(const QColor &color);

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    void measureLines() override;

    QString m_value;
    QFont m_valueFont;
    QColor m_valueColor = Qt::black;
    qreal m_valueWidth = 0;
    qreal m_valueHeight = 0;
    qreal m_labelWidth = 0;
};

} // namespace movara
